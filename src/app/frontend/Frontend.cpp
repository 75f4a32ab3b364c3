#include "app/frontend/Frontend.h"

#include <algorithm>

#include <SDL.h>

#include "app/frontend/FramePainter.h"
#include "app/frontend/InputRouter.h"
#include "app/frontend/SdlMixer.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"
#include "ui/UIController.h"

namespace {
// A long stall (a drag of the window, a breakpoint) must not throw the game a huge step.
constexpr double maxFrameSeconds = 0.1;
} // namespace

Frontend::Frontend(Options options) : options_(std::move(options)) {
}

Frontend::~Frontend() {
    closeWindow();
    if (sdlStarted_) SDL_Quit();
}

bool Frontend::openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        // Controllers are a bonus: without them, the window alone.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::error(std::string("window: SDL could not start (") + SDL_GetError() +
                       "); use --headless to run without a window");
            return false;
        }
    }
    sdlStarted_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Talvorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings_.windowWidth,
                               settings_.windowHeight, flags);
    if (!window_) {
        Log::error(std::string("window: could not be opened (") + SDL_GetError() + "); use --headless to run without a window");
        return false;
    }
    SDL_SetWindowMinimumSize(window_, FrontendSettings::minWidth, FrontendSettings::minHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::info(std::string("window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (!renderer_) {
        Log::error(std::string("window: no renderer (") + SDL_GetError() + ")");
        return false;
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(Canvas::referenceWidth), static_cast<int>(Canvas::referenceHeight));
    return true;
}

void Frontend::closeWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

void Frontend::toggleFullscreen() {
    settings_.fullscreen = !settings_.fullscreen;
    if (SDL_SetWindowFullscreen(window_, settings_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("window: fullscreen could not be changed (") + SDL_GetError() + ")");
        settings_.fullscreen = !settings_.fullscreen;
        return;
    }
    settings_.save(FrontendSettings::fileIn(options_.dataDir));
}

float Frontend::pixelScale() const {
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return std::max(0.25f, std::min(sx, sy));
}

int Frontend::run(std::unique_ptr<PrefsBackend> store) {
    const auto settingsFile = FrontendSettings::fileIn(options_.dataDir);
    settings_ = FrontendSettings::load(settingsFile);
    if (!openWindow()) return 1;

    EngineOptions engineOptions;
    engineOptions.prefs = std::move(store);
    engineOptions.resetStatics = GameStatics::resetHooks();
    engineOptions.developerAids = options_.developerAids;
    auto engine = std::make_unique<Engine>(std::move(engineOptions));

    // Sound is a bonus: without a device the null mixer keeps the game's sound state.
    SdlMixer* mixer = nullptr;
    if (auto opened = SdlMixer::open()) {
        mixer = opened.get();
        mixer->setMasterVolume(settings_.masterVolume);
        Mixer::install(std::move(opened));
    }

    FramePainter painter(renderer_);
    painter.loadFont();
    painter.setPixelScale(pixelScale());
    InputRouter router;
    Input::setPointerToWorld([&painter](const Vec3& canvas) { return painter.view().toWorld({canvas.x, canvas.y}); });

    GameScenes::registerAll();
    SceneManager::loadScene(GameScenes::startScene);
    if (mixer) mixer->prepareKnownClips();

    bool running = true, focused = true, minimized = false;
    int frames = 0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool wasPaused = false;
    while (running && !UIController::quitRequested && !(options_.maxFrames && frames >= *options_.maxFrames)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                running = false;
            } else if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    router.releaseAll();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized = true;
                    router.releaseAll();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    painter.setPixelScale(pixelScale());
                    if (!settings_.fullscreen && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED))
                        SDL_GetWindowSize(window_, &settings_.windowWidth, &settings_.windowHeight);
                    break;
                default:
                    break;
                }
            } else if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                       (e.key.keysym.sym == SDLK_F11 ||
                        ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                         (e.key.keysym.mod & KMOD_ALT)))) {
                toggleFullscreen();
                painter.setPixelScale(pixelScale());
            } else {
                router.handle(e);
            }
        }
        router.syncTextInput();

        const bool paused = !focused || minimized;
        if (mixer && paused != wasPaused) mixer->pause(paused);
        wasPaused = paused;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        // Paused means not stepped: the game's own time stands still, whatever its time scale.
        if (!paused) engine->step(static_cast<float>(std::min(elapsed, maxFrameSeconds)));

        painter.paint();
        SDL_RenderPresent(renderer_);
        ++frames;
        if (paused) {
            SDL_Delay(30); // nothing moves; no need to spin
        } else if (!vsync_) {
            // Without a vertical sync to wait for, keep to about 60 frames a second.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
        }
    }

    settings_.save(settingsFile);
    Input::setPointerToWorld(nullptr);
    // The game's sources stop their voices while the engine goes; only then the device.
    engine.reset();
    if (mixer) Mixer::install(nullptr);
    return 0;
}
