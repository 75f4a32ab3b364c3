#pragma once
#include <memory>
#include <vector>

#include "app/CommandLine.h"

class PrefsBackend;
class ScriptHost;
struct ScriptCommand;

// Runs a UI script (one command a line) against the real game; see the README.
class ScriptRunner {
  public:
    // Seed of the game's random numbers when --seed is not given.
    static constexpr uint64_t defaultSeed = 1;
    // Frames run before the first line: the first scene starts and the main menu opens.
    static constexpr int startFrames = 2;

    // The exit code: 0 when the script ran to its end, CommandLine::scriptFailed on a failing line or an
    // unreadable script, CommandLine::noWindow when no window could be opened.
    static int run(const CommandLine& options, std::unique_ptr<PrefsBackend> store);
    // The commands on a started game; the exit code, with script:<line>: <why> on stderr for a failure.
    static int play(ScriptHost& host, const std::vector<ScriptCommand>& commands);
};
