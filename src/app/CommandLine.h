#pragma once
#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>

// What the player asked for on the command line.
struct CommandLine {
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
    std::optional<uint64_t> seed;
    std::string continueMode = "none"; // none, ruby or video

    // Parses argv; on --help, --version or a usage error it returns the exit code to leave with.
    static std::optional<int> parse(int argc, char** argv, CommandLine& out);
    // $XDG_DATA_HOME/talvorin, else ~/.local/share/talvorin.
    static std::filesystem::path defaultDataDir();
};
