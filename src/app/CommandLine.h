#pragma once
#include <filesystem>
#include <optional>
#include <string>

// What the player asked for on the command line.
struct CommandLine {
    bool headless = false;
    bool printSave = false;
    int frames = 60;
    std::filesystem::path dataDir;

    // Parses argv; on --help, --version or a usage error it returns the exit code to leave with.
    static std::optional<int> parse(int argc, char** argv, CommandLine& out);
    // $XDG_DATA_HOME/talvorin, else ~/.local/share/talvorin.
    static std::filesystem::path defaultDataDir();
};
