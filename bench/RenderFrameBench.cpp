// Frames painted by the window's painter with SDL's software renderer over a 1280x720 surface, on the
// dummy video driver: the cost of drawing alone (the time per frame, in ms), the game stepped outside it.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BusyLevel.h"
#include "QuietLog.h"
#include "app/frontend/FramePainter.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryPrefs.h"
#include "ui/scenes/GameScenes.h"

namespace {

class SoftwareFrame {
  public:
    SoftwareFrame() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) throw std::runtime_error(SDL_GetError());
        painter_ = std::make_unique<FramePainter>(renderer_);
        painter_->loadFont();
    }
    ~SoftwareFrame() {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    void paint() {
        painter_->paint();
        SDL_RenderPresent(renderer_);
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> painter_;
};

// The main menu of a player who has been here before: the menu's own frame, nothing open over it.
void BM_RenderFrameMenu(benchmark::State& state) {
    QuietLog quiet;
    auto store = std::make_unique<MemoryPrefs>();
    store->set("theFirstGamePlay", PrefValue::ofInt(1));
    EngineOptions options;
    options.prefs = std::move(store);
    auto engine = GameScenes::start(std::move(options), GameScenes::framesToMenu);
    engine->advance(2.0f); // the menu's opening tweens settle
    SoftwareFrame frame;
    for (auto _ : state)
        frame.paint();
}

// The busiest fight: seven enemies around the hero, forty coins in the air, the pet sweeping, the HUD.
void BM_RenderFrameLevelBusy(benchmark::State& state) {
    QuietLog quiet;
    BusyLevel level(7);
    SoftwareFrame frame;
    int n = 0;
    for (auto _ : state) {
        // The scene moves on between frames, as in play; only the painting is timed.
        state.PauseTiming();
        if (++n % 60 == 0) level.keepBusy();
        level.engine().stepFixed();
        state.ResumeTiming();
        frame.paint();
    }
}

} // namespace

BENCHMARK(BM_RenderFrameMenu)
    ->Name("BM_RenderFrame/menu")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderFrameLevelBusy)
    ->Name("BM_RenderFrame/level_busy")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
