#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

std::filesystem::path CommandLine::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "talvorin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "talvorin";
    return std::filesystem::path(".talvorin");
}

std::optional<int> CommandLine::parse(int argc, char** argv, CommandLine& out) {
    CLI::App app{"Talvorin - a side-scrolling fighting game with role-playing progression"};
    app.set_version_flag("--version", std::string("talvorin ") + TALVORIN_VERSION);
    std::string dataDir;
    app.add_flag("--headless", out.headless, "Run without a window, stepping fixed 1/60 s frames");
    app.add_option("--frames", out.frames, "Frames to step (headless), or to run the window for")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "Folder of the saves (default: $XDG_DATA_HOME/talvorin)");
    app.add_flag("--print-save", out.printSave, "Print every stored key as key<TAB>type<TAB>value and exit");
    std::string level;
    uint64_t seed = 0;
    auto* autoplay = app.add_flag("--autoplay", out.autoplay, "Let the scripted pilot play one level (with --headless)");
    app.add_option("--level", level, "Level to play, as M-L (1-1 to 2-20)")
        ->check([](const std::string& text) -> std::string {
            int m = 0, l = 0;
            char dash = 0, rest = 0;
            if (std::sscanf(text.c_str(), "%d%c%d%c", &m, &dash, &l, &rest) != 3 || dash != '-' || m < 1 || m > 2 ||
                l < 1 || l > 20)
                return "a level is M-L with M 1..2 and L 1..20";
            return {};
        })
        ->needs(autoplay);
    app.add_option("--difficulty", out.difficulty, "0 easy, 1 normal, 2 hard")->check(CLI::Range(0, 2))->needs(autoplay);
    auto* seedOption = app.add_option("--seed", seed, "Random seed, for a repeatable run")->needs(autoplay);
    app.add_option("--continue", out.continueMode, "After a defeat: none, ruby or video")
        ->check(CLI::IsMember({"none", "ruby", "video"}))
        ->needs(autoplay);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    out.framesGiven = app.count("--frames") > 0;
    out.dataDir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
    if (!level.empty()) std::sscanf(level.c_str(), "%d-%d", &out.map, &out.level);
    if (seedOption->count() > 0) out.seed = seed;
    return std::nullopt;
}
