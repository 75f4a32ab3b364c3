/*
 * Reads a script, starts the game it is to run in and turns what happens into an exit code. run
 * first has readScript parse the whole file, then opens a headless or a window host, and play
 * feeds the commands to a ScriptPlayer one by one until the end or the first failure. Messages go
 * to stderr as soon as a fault is found, so callers pass on only the code. The host outlives the
 * player, which holds a reference to it.
 */
#include "app/ScriptRunner.h"

#include <cstdio>
#include <fstream>

#include "app/FrontendApi.h"
#include "app/FrontendLoader.h"
#include "app/HeadlessScriptHost.h"
#include "app/ScriptError.h"
#include "app/ScriptParser.h"
#include "app/ScriptPlayer.h"
#include "platform/core/Resources.h"
#include "platform/store/PrefsBackend.h"
#include "platform/store/SqlitePrefs.h"

namespace {

void report(int line, const std::string& why) {
    std::fprintf(stderr, "script:%d: %s\n", line, why.c_str());
}

// None means the reason has already been printed. An empty script is no failure: it gives an empty
// list, and the run ends with ok.
std::optional<std::vector<ScriptCommand>> readScript(const std::filesystem::path& file) {
    std::error_code ec;
    const std::string name = file.string();
    if (!std::filesystem::exists(file, ec)) {
        std::fprintf(stderr, "script: %s: no such file\n", name.c_str());
        return std::nullopt;
    }
    // Asked separately because on some systems a folder opens like a file and fails only when
    // read.
    if (std::filesystem::is_directory(file, ec)) {
        std::fprintf(stderr, "script: %s: is a folder, not a script\n", name.c_str());
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "script: %s: cannot be read\n", name.c_str());
        return std::nullopt;
    }
    try {
        std::vector<ScriptCommand> commands = ScriptParser::parse(in);
        // At a normal end of file getline sets the fail and eof bits but not bad, so bad alone
        // means that reading broke off.
        if (in.bad()) {
            std::fprintf(stderr, "script: %s: could not be read to its end\n", name.c_str());
            return std::nullopt;
        }
        return commands;
    } catch (const ScriptError& e) {
        report(e.line(), e.what());
        return std::nullopt;
    }
}

} // namespace

int ScriptRunner::play(ScriptHost& host, const std::vector<ScriptCommand>& commands) {
    ScriptPlayer player(host);
    // Outside the try below, so an exception while the first scene starts goes to the caller and
    // is not blamed on a script line.
    player.frames(startFrames);
    for (const ScriptCommand& c : commands) {
        try {
            player.play(c);
        } catch (const ScriptError& e) {
            // Uses the command's line, since the errors thrown by ScriptPlayer carry 0.
            report(c.line, e.what());
            return CommandLine::scriptFailed;
        } catch (const StoreError&) {
            // Goes on to the caller, like the content error below, instead of counting as a
            // failing line. Handlers are tried in order, so both stay ahead of the one for
            // std::exception.
            throw;
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& e) {
            report(c.line, std::string("the game failed: ") + e.what());
            return CommandLine::scriptFailed;
        }
    }
    return CommandLine::ok;
}

int ScriptRunner::run(const CommandLine& options, std::unique_ptr<PrefsBackend> store) {
    // A script with a mistake in it stops before the game starts.
    const std::optional<std::vector<ScriptCommand>> commands = readScript(options.script);
    if (!commands) return CommandLine::scriptFailed;
    const uint64_t seed = options.seed.value_or(defaultSeed);

    std::unique_ptr<ScriptHost> host;
    if (options.headless) {
        // Only one branch runs, so the store is moved once and belongs to the host from then on.
        host = std::make_unique<HeadlessScriptHost>(std::move(store), seed, options.dev);
    } else {
        Frontend::Options window;
        window.dataDir = options.dataDir;
        window.developerAids = options.dev;
        window.seed = seed;
        FrontendApi* frontend = FrontendLoader::loadForWindow();
        if (!frontend) return CommandLine::noWindow;
        host = frontend->openScriptWindow(window, std::move(store));
        if (!host) return CommandLine::noWindow;
    }
    const int code = play(*host, *commands);
    // The engine goes before the exit: every object's onDestroy has run and the store is closed.
    host.reset();
    std::fflush(stdout);
    return code;
}
