#include "app/CommandLine.h"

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
    app.add_option("--frames", out.frames, "Frames to step when headless")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "Folder of the saves (default: $XDG_DATA_HOME/talvorin)");
    app.add_flag("--print-save", out.printSave, "Print every stored key as key<TAB>type<TAB>value and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    out.dataDir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
    return std::nullopt;
}
