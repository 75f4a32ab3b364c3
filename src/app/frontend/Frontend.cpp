#include "app/frontend/Frontend.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "app/frontend/DeviceEvents.h"
#include "app/frontend/FramePainter.h"
#include "app/frontend/InputRouter.h"
#include "app/frontend/RedrawRule.h"
#include "app/frontend/SdlMixer.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/DisplayMode.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/services/ApplicationPause.h"
#include "platform/ui/Canvas.h"

namespace {
// A long stall (a drag of the window, a breakpoint) must not throw the game a huge step.
constexpr double maxFrameSeconds = 0.1;
} // namespace

FrontendGame& Frontend::game() {
    static FrontendGame handed;
    return handed;
}

void Frontend::handOver(FrontendGame game) {
    Frontend::game() = std::move(game);
}

bool Frontend::quitRequested() const {
    return game().quitRequested && game().quitRequested();
}

Frontend::Frontend(Options options) : options_(std::move(options)) {
}

Frontend::~Frontend() {
    finish();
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
    // Where frames are drawn in software, nothing of OpenGL is loaded: no context for the window's
    // surface, no hardware renderer tried first.
    software_ = drawsInSoftware();
    if (software_) useSoftwareRenderer();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Talvorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings_.windowWidth, settings_.windowHeight, flags);
    if (!window_) {
        Log::error(std::string("window: could not be opened (") + SDL_GetError() +
                   "); use --headless to run without a window");
        return false;
    }
    SDL_SetWindowMinimumSize(window_, FrontendSettings::minWidth, FrontendSettings::minHeight);
    if (!software_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        if (!software_)
            Log::info(std::string("window: no accelerated renderer (") + SDL_GetError() +
                      "); drawing in software");
        software_ = true;
        useSoftwareRenderer();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::error(std::string("window: no renderer (") + SDL_GetError() + ")");
        return false;
    }
    SDL_RendererInfo info;
    // A software renderer's present copies to the window and waits for nothing, whatever it reports.
    vsync_ = !software_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(Canvas::referenceWidth),
                             static_cast<int>(Canvas::referenceHeight));
    return true;
}

bool Frontend::drawsInSoftware() {
    // Asked for by name, or a video driver with no display to accelerate (the dummy and off-screen ones).
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && std::string(asked) == "software") return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name == "dummy" || name == "offscreen";
}

void Frontend::useSoftwareRenderer() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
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
    // Back in a window: the size it had before, and the letterbox worked out again for it, or the
    // picture stays cut to the full screen's shape.
    if (!settings_.fullscreen) SDL_SetWindowSize(window_, settings_.windowWidth, settings_.windowHeight);
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(Canvas::referenceWidth),
                             static_cast<int>(Canvas::referenceHeight));
    settings_.save(FrontendSettings::fileIn(options_.dataDir));
}

float Frontend::pixelScale() const {
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return std::max(0.25f, std::min(sx, sy));
}

struct Frontend::Session {
    std::filesystem::path settingsFile;
    std::unique_ptr<Engine> engine;
    SdlMixer* mixer = nullptr;
    std::unique_ptr<FramePainter> painter;
    RedrawRule redraw;
    InputRouter router;
    DeviceEvents devices;
    Connection keysChanged;
    bool running = true, focused = true, minimized = false, wasPaused = false;
    int frames = 0;
    int painted = 0;
    double frequency = 1.0;
    Uint64 last = 0;
};

int Frontend::run(std::unique_ptr<PrefsBackend> store) {
    if (!start(std::move(store))) return 1;
    while (!(options_.maxFrames && session_->frames >= *options_.maxFrames) && frame()) {
    }
    finish();
    return 0;
}

bool Frontend::start(std::unique_ptr<PrefsBackend> store) {
    const auto settingsFile = FrontendSettings::fileIn(options_.dataDir);
    settings_ = FrontendSettings::load(settingsFile);
    if (!openWindow()) return false;

    session_ = std::make_unique<Session>();
    Session& s = *session_;
    s.settingsFile = settingsFile;
    EngineOptions engineOptions;
    engineOptions.seed = options_.seed;
    engineOptions.prefs = std::move(store);
    engineOptions.resetStatics = game().resetStatics;
    engineOptions.developerAids = options_.developerAids;
    s.engine = std::make_unique<Engine>(std::move(engineOptions));
    // Desktop first: the on-screen controls wait for a touch.
    Input::setLastDevice(InputDevice::Keyboard);
    DisplayMode::connect([this] { return settings_.fullscreen; },
                         [this](bool on) {
                             if (on == settings_.fullscreen) return;
                             toggleFullscreen();
                             if (session_ && session_->painter)
                                 session_->painter->setPixelScale(pixelScale());
                         });

    // The keys as the file left them; a change on the settings screen is kept at once.
    KeyBindings& keys = KeyBindings::shared();
    keys.restoreDefaults();
    for (const auto& [action, key] : settings_.keys)
        keys.bind(action, key);
    s.keysChanged = keys.changed.connect([this] {
        const auto now = KeyBindings::shared().all();
        if (now == settings_.keys) return;
        settings_.keys = now;
        settings_.save(FrontendSettings::fileIn(options_.dataDir));
    });

    // Sound is a bonus: without a device the null mixer keeps the game's sound state.
    if (auto opened = SdlMixer::open()) {
        s.mixer = opened.get();
        s.mixer->setMasterVolume(settings_.masterVolume);
        Mixer::install(std::move(opened));
    }

    s.painter = std::make_unique<FramePainter>(renderer_);
    s.painter->loadFont();
    s.painter->setPixelScale(pixelScale());
    FramePainter* painter = s.painter.get();
    Input::setPointerToWorld([painter](const Vec3& canvas) {
        return painter->view().toWorld({canvas.x, canvas.y});
    });

    // Without a game handed over there is nothing to start: an empty window.
    if (game().registerScenes) game().registerScenes();
    if (!game().firstScene.empty()) SceneManager::loadScene(game().firstScene);
    if (s.mixer) s.mixer->prepareKnownClips();

    s.frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    s.last = SDL_GetPerformanceCounter();
    return true;
}

InputRouter& Frontend::input() {
    if (!session_) throw std::logic_error("Frontend::input: the game has not started");
    return session_->router;
}

bool Frontend::frame(std::optional<float> fixedStep) {
    if (!session_) return false;
    Session& s = *session_;
    if (!s.running || quitRequested()) return false;
    SDL_Event e;
    bool events = false;
    while (SDL_PollEvent(&e)) {
        events = true;
        if (e.type == SDL_QUIT) {
            s.running = false;
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                s.focused = false;
                if (!options_.scripted) s.devices.releaseAll(s.router);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                s.focused = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                s.minimized = true;
                if (!options_.scripted) s.devices.releaseAll(s.router);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                s.minimized = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                s.painter->setPixelScale(pixelScale());
                if (!settings_.fullscreen && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED))
                    SDL_GetWindowSize(window_, &settings_.windowWidth, &settings_.windowHeight);
                break;
            default:
                break;
            }
        } else if (options_.scripted) {
            // The script is the only player: a stray mouse over the window must not move its pointer.
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                   (e.key.keysym.sym == SDLK_F11 ||
                    ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                     (e.key.keysym.mod & KMOD_ALT)))) {
            toggleFullscreen();
            s.painter->setPixelScale(pixelScale());
        } else {
            s.devices.handle(e, s.router);
        }
    }
    if (!s.running) return false;
    if (!options_.scripted) s.devices.syncTextInput();

    // A script's frames are its own: they run whether or not the window has the focus.
    const bool paused = !options_.scripted && (!s.focused || s.minimized);
    if (s.mixer && paused != s.wasPaused) s.mixer->pause(paused);
    ApplicationPause::report(paused);
    s.wasPaused = paused;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - s.last) / s.frequency;
    s.last = now;
    // Paused means not stepped: the game's own time stands still, whatever its time scale.
    if (!paused)
        s.engine->step(fixedStep ? *fixedStep : static_cast<float>(std::min(elapsed, maxFrameSeconds)));

    // An unchanged picture is neither painted nor shown again: an idle menu costs only its step.
    const FramePainter::Survey seen = s.painter->survey();
    const bool shown = s.redraw.shouldPaint({events, seen.moving, seen.fingerprint});
    if (shown) {
        s.painter->paint();
        SDL_RenderPresent(renderer_);
        ++s.painted;
    }
    ++s.frames;
    if (paused) {
        SDL_Delay(30); // nothing moves; no need to spin
    } else if (!vsync_ || !shown) {
        // Without a vertical sync to wait for (none is, for a frame not shown), keep to about 60 frames
        // a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / s.frequency;
        if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
    return !quitRequested();
}

void Frontend::finish() {
    if (!session_) return;
    DisplayMode::connect({}, {});
    settings_.save(session_->settingsFile);
    Input::setPointerToWorld(nullptr);
    // The game's sources stop their voices while the engine goes; only then the device.
    session_->engine.reset();
    if (session_->mixer) Mixer::install(nullptr);
    session_.reset();
}
