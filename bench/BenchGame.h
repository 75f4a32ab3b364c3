#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/store/PrefsBackend.h"

// A started game on a given store, for benchmarks: engine, scenes, the data holder's start-up done
// (the first scene loaded, the main menu not yet opened).
class BenchGame {
  public:
    explicit BenchGame(std::unique_ptr<PrefsBackend> store);
    ~BenchGame();
    Engine& engine() { return *engine_; }

    // A fresh, empty folder under the system's temporary folder.
    static std::filesystem::path freshDir(const std::string& name);

  private:
    std::unique_ptr<Engine> engine_;
};
