/*
 * Turns argv into a CommandLine in two stages. CLI11 first writes plain flags straight into the
 * result and keeps numbers, levels and paths as local text, which the checks accept or refuse with
 * a message naming the allowed values. Once parsing and the cross-option rules have passed, the
 * text is converted into the typed fields. Since flags are stored during the first stage, the
 * result may be partly filled when an exit code is returned.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <CLI/CLI.hpp>

#include "model/online/OnlineSettings.h"

namespace {
// A check that names the value it refuses and what is allowed instead.
using Allowed = std::function<bool(const std::string&)>;
// CLI11 takes an empty string from a check as acceptance and other text as the error. For example,
// --difficulty 3 gives "'3' is not allowed; allowed values are 0 (easy), 1 (normal), 2 (hard)".
std::function<std::string(const std::string&)> allowing(Allowed ok, std::string allowed) {
    return [ok = std::move(ok), allowed = std::move(allowed)](const std::string& text) -> std::string {
        if (ok(text)) return {};
        return "'" + text + "' is not allowed; allowed values are " + allowed;
    };
}

// The whole text must be consumed, so "12x" is refused; empty text, a leading plus sign or space,
// and a number too large for long long fail as well. Both bounds are inclusive.
bool wholeNumberIn(const std::string& text, long long lo, long long hi) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && ptr == end && v >= lo && v <= hi;
}

// Splits at the first dash: "2-13" is checked as 2 and 13. "1-" fails on its empty second half,
// and "1--3" fails because -3 is below 1.
bool levelName(const std::string& text) {
    const auto dash = text.find('-');
    return dash != std::string::npos && wholeNumberIn(text.substr(0, dash), 1, 2) &&
           wholeNumberIn(text.substr(dash + 1), 1, 20);
}

// These numbers repeat CommandLine::Exit by hand, so a change to one has to be made in the other.
const char* const exitCodes =
    "Exit codes:\n"
    "  0  success\n"
    "  1  no window could be opened (use --headless)\n"
    "  2  a bad argument, a data folder in use by another game, an unusable data folder or store, or broken\n"
    "     game content\n"
    "  3  the pilot could not play its level (result=error reason=...)\n"
    "     (the campaign pilot: a level it could not play to its result)\n"
    "  4  a UI script failed (script:<line>: <why>)\n";
} // namespace

// A variable that is set but empty counts as unset. With neither variable usable, the folder is
// relative to the current directory.
std::filesystem::path CommandLine::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "talvorin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "talvorin";
    return std::filesystem::path(".talvorin");
}

std::optional<int> CommandLine::parse(int argc, char** argv, CommandLine& out) {
    CLI::App app{"Talvorin - a side-scrolling fighting game with role-playing progression"};
    app.set_version_flag("--version", std::string("talvorin ") + TALVORIN_VERSION);
    app.footer(exitCodes);
    // CLI11 keeps references to these strings until parsing is done. Empty afterwards means the
    // option was not given, which leaves the field's default in place.
    std::string dataDir, frames, level, difficulty, runs, seed, script;
    auto* headless =
        app.add_flag("--headless", out.headless, "Run without a window, stepping fixed 1/60 s frames");
    app.add_option("--frames", frames, "Frames to step (headless), or to run the window for")
        ->check(allowing([](const std::string& t) { return wholeNumberIn(t, 0, 1'000'000'000); },
                         "whole numbers from 0"));
    app.add_option("--data-dir", dataDir, "Folder of the saves (default: $XDG_DATA_HOME/talvorin)");
    app.add_flag("--print-save", out.printSave, "Print every stored key as key<TAB>type<TAB>value and exit");
    auto* autoplay = app.add_flag("--autoplay", out.autoplay,
                                  "Let the scripted pilot play one level (headless, or drawn with --window)");
    app.add_option("--level", level, "Level to play, as M-L (1-1 to 2-20)")
        ->check(allowing(levelName, "1-1 to 1-20 and 2-1 to 2-20"))
        ->needs(autoplay);
    // Kept so its use can be counted after parsing: either of two flags permits it, while needs()
    // on both would demand them together.
    auto* difficultyOption =
        app.add_option("--difficulty", difficulty, "0 easy, 1 normal, 2 hard (with --autoplay or --campaign)")
            ->check(allowing([](const std::string& t) { return wholeNumberIn(t, 0, 2); },
                             "0 (easy), 1 (normal), 2 (hard)"));
    app.add_option("--runs", runs, "Play the level this many times in a row on the same save, then sum up")
        ->check(allowing([](const std::string& t) { return wholeNumberIn(t, 1, 100'000); },
                         "whole numbers from 1"))
        ->needs(autoplay);
    app.add_option("--continue", out.continueMode, "After a defeat: none, ruby or video")
        ->check(allowing([](const std::string& t) { return t == "none" || t == "ruby" || t == "video"; },
                         "none, ruby, video"))
        ->needs(autoplay);
    app.add_flag(
           "--window", out.window,
           "With --autoplay: the pilot plays in the window, each fixed frame drawn (not with --headless)")
        ->needs(autoplay)
        ->excludes(headless);
    auto* scriptOption =
        app.add_option("--script", script, "Run a UI script against the game (see the README)")
            ->excludes(autoplay);
    // A campaign cannot be drawn in a window either: --window needs --autoplay, which is excluded
    // here.
    auto* campaign =
        app.add_flag("--campaign", out.campaign,
                     "Let the pilot play the whole game from the save, level after level (with --headless)")
            ->needs(headless)
            ->excludes(autoplay)
            ->excludes(scriptOption);
    std::string maxRuns;
    app.add_option("--policy", out.policy, "How the campaign pilot spends between levels: balanced or none")
        ->check(
            allowing([](const std::string& t) { return t == "balanced" || t == "none"; }, "balanced, none"))
        ->needs(campaign);
    // The lowest accepted value is 1, so "no limit", stored as 0, is reached only by leaving the
    // option out.
    app.add_option("--max-runs", maxRuns, "Level attempts before the campaign pilot stops")
        ->check(allowing([](const std::string& t) { return wholeNumberIn(t, 1, 1'000'000); },
                         "whole numbers from 1"))
        ->needs(campaign);
    // The check reads a signed long long, so the largest seed is INT64_MAX although the field is
    // unsigned.
    app.add_option("--seed", seed, "Random seed, for a repeatable run (with --autoplay or --script)")
        ->check(allowing([](const std::string& t) { return wholeNumberIn(t, 0, INT64_MAX); },
                         "whole numbers from 0"));
    app.add_flag("--dev", out.dev,
                 "Developer aids: Space grants experience, a DEV button opens the developer panel");
    std::string server;
    app.add_option("--server", server,
                   "Backup server address (default: online.json, else http://127.0.0.1:8787)")
        ->check(allowing(&OnlineSettings::isValidServerUrl, "http:// or https:// addresses of a host"));
    try {
        app.parse(argc, argv);
        // Thrown inside the try, so these rules end in the same one-line message and exit code as
        // CLI11's own errors.
        if (!seed.empty() && !out.autoplay && !out.campaign && scriptOption->count() == 0)
            throw CLI::ValidationError("--seed", "needs --autoplay or --script, or --campaign");
        if (difficultyOption->count() > 0 && !out.autoplay && !out.campaign)
            throw CLI::ValidationError("--difficulty", "needs --autoplay or --campaign");
    } catch (const CLI::CallForHelp& e) {
        // Prints the help and gives 0. The help, version and extra-argument errors all derive from
        // ParseError, so their handlers have to stand before the general one.
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ExtrasError& e) {
        // Long names are stored without their dashes, so they are added back, giving text such as
        // "--headless, --frames". Options with no long name are skipped.
        std::string flags;
        for (const CLI::Option* option : app.get_options())
            if (!option->get_lnames().empty())
                flags += (flags.empty() ? "--" : ", --") + option->get_lnames().front();
        std::fprintf(stderr, "talvorin: %s; allowed flags are %s\n", e.what(), flags.c_str());
        return badInput;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "talvorin: %s\n", e.what());
        return badInput;
    }
    // The conversion result is not looked at because the checks have already refused malformed or
    // out-of-range text; their upper limits also fit the target types.
    auto number = [](const std::string& text, auto& into) {
        if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), into);
    };
    number(frames, out.frames);
    number(difficulty, out.difficulty);
    number(runs, out.runs);
    number(maxRuns, out.maxRuns);
    // The default of 60 can also be typed, so the number alone cannot tell whether the option was
    // given.
    out.framesGiven = !frames.empty();
    out.dataDir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
    if (!level.empty()) {
        // The dash is certain to be there after levelName: "2-13" gives map 2 and level 13.
        const auto dash = level.find('-');
        number(level.substr(0, dash), out.map);
        number(level.substr(dash + 1), out.level);
    }
    // Seed 0 is a valid choice, so "not given" is an unset optional and not a zero.
    if (!seed.empty()) {
        uint64_t value = 0;
        number(seed, value);
        out.seed = value;
    }
    out.script = script;
    if (!server.empty()) out.server = server;
    return std::nullopt;
}
