#pragma once
#include <memory>

#include "app/CommandLine.h"

class PrefsBackend;

// Runs a UI script (one command a line) against the real game; see the README.
class ScriptRunner {
  public:
    // The exit code: 0 when the script ran to its end, CommandLine::scriptFailed on a failing line.
    static int run(const CommandLine& options, std::unique_ptr<PrefsBackend> store);
};
