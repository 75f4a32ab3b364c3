#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the player asked for on the command line.
struct CommandLine {
    // The process's exit codes, listed in --help and the README.
    enum Exit : int {
        ok = 0,
        noWindow = 1,
        badInput = 2, // a bad argument, an unusable data folder or store, broken game content
        levelUnplayable = 3,
        scriptFailed = 4,
    };

    bool headless = false;
    bool printSave = false;
    int frames = 60;
    // --frames was given: it then also bounds a window run.
    bool framesGiven = false;
    std::filesystem::path dataDir;
    // The scripted pilot: plays one level and reports its result.
    bool autoplay = false;
    int map = 1;
    int level = 1;
    int difficulty = 0;
    int runs = 1;
    std::optional<uint64_t> seed;
    std::string continueMode = "none"; // none, ruby or video
    // The campaign pilot: plays the whole game from the save, level after level (with --headless).
    bool campaign = false;
    std::string policy = "balanced"; // how the campaign pilot spends: balanced or none
    int maxRuns = 0;                 // level attempts before the campaign pilot stops; 0 for no limit
    // The pilot plays in the window, every frame drawn, instead of headless.
    bool window = false;
    // A UI script to run against the game (see ScriptRunner).
    std::filesystem::path script;
    // Developer aids: the experience key and the developer panel.
    bool dev = false;
    // The backup and remote-configuration server, when given (an http or https address).
    std::optional<std::string> server;

    // Parses argv; on --help, --version or a usage error it returns the exit code to leave with (a usage
    // error prints one line naming the argument and what it allows, and gives badInput).
    static std::optional<int> parse(int argc, char** argv, CommandLine& out);
    // $XDG_DATA_HOME/talvorin, else ~/.local/share/talvorin.
    static std::filesystem::path defaultDataDir();
};
