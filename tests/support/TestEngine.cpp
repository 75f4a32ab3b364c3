#include "support/TestEngine.h"

#include <stdexcept>

#include "data/DataHolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"

namespace {
// Lets several engines in one test read and write the same stored settings.
class SharedPrefs : public PrefsBackend {
public:
    explicit SharedPrefs(std::shared_ptr<MemoryPrefs> store) : store_(std::move(store)) {}
    std::optional<PrefValue> get(const std::string& key) override { return store_->get(key); }
    void set(const std::string& key, const PrefValue& value) override { store_->set(key, value); }
    void remove(const std::string& key) override { store_->remove(key); }
    std::vector<std::pair<std::string, PrefValue>> all() override { return store_->all(); }

private:
    std::shared_ptr<MemoryPrefs> store_;
};
} // namespace

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options)
    : prefs_(options.prefs ? options.prefs : std::make_shared<MemoryPrefs>()),
      logLines_(std::make_shared<std::vector<std::string>>()) {
    Clock::setFixedLocal(options.localTime);
    Log::setSink([lines = logLines_](Log::Level, const std::string& line) { lines->push_back(line); });
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.prefs = std::make_unique<SharedPrefs>(prefs_);
    engineOptions.resetStatics = GameStatics::resetHooks();
    engine_ = std::make_unique<Engine>(std::move(engineOptions));
    GameScenes::registerAll();
    if (options.startGame) {
        SceneManager::loadScene(GameScenes::startScene);
        // The first frame starts the data holder and opens the main menu.
        engine_->stepFixed();
        engine_->stepFixed();
    }
}

TestEngine::~TestEngine() {
    engine_.reset();
    Log::setSink(nullptr);
    Clock::useSystem();
}

Engine& TestEngine::engine() { return *engine_; }

DataHolder& TestEngine::holder() {
    DataHolder* holder = DataHolder::Instance();
    if (!holder) throw std::logic_error("the test engine was made without starting the game");
    return *holder;
}

void TestEngine::advance(float seconds) { engine_->advance(seconds); }
