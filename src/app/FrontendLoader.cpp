#include "app/FrontendLoader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/AssetLocator.h"
#include "app/FrontendApi.h"
#include "app/FrontendGame.h"
#include "platform/core/Log.h"

namespace {
FrontendApi& open() {
    const auto tried = FrontendLoader::candidates(AssetLocator::executableDir(nullptr));
    std::filesystem::path file;
    for (const auto& candidate : tried) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) {
            file = candidate;
            break;
        }
    }
    if (file.empty()) {
        std::string where;
        for (const auto& candidate : tried)
            where += (where.empty() ? "" : ", ") + candidate.string();
        throw std::runtime_error(std::string("the front-end module is missing (looked for ") + where + ")");
    }
    // Every symbol now, so a broken module fails here and not in the middle of a frame. Never closed: its
    // objects live until the process ends.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        throw std::runtime_error("the front-end module " + file.string() + " cannot be loaded (" +
                                 (why ? why : "no reason given") + ")");
    }
    auto entry = reinterpret_cast<FrontendApi::Entry>(dlsym(module, FrontendApi::entryName));
    FrontendApi* api = entry ? entry(FrontendApi::version) : nullptr;
    if (!api)
        throw std::runtime_error("the front-end module " + file.string() + " is not this game's (no " +
                                 FrontendApi::entryName + " of version " +
                                 std::to_string(FrontendApi::version) + ")");
    api->handOver(FrontendGame::ofThisGame());
    return *api;
}
} // namespace

std::vector<std::filesystem::path> FrontendLoader::candidates(const std::filesystem::path& exeDir) {
    // A module asked for by name is the only one: falling back would hide the mistake.
    if (const char* env = std::getenv("TALVORIN_FRONTEND"); env && *env) return {std::filesystem::path(env)};
    return {exeDir.parent_path() / TALVORIN_MODULE_DIR / fileName, exeDir / fileName};
}

FrontendApi& FrontendLoader::load() {
    // A failed load is tried again on the next call and says the same.
    static FrontendApi* api = nullptr;
    if (!api) api = &open();
    return *api;
}

FrontendApi* FrontendLoader::loadForWindow() {
    try {
        return &load();
    } catch (const std::runtime_error& e) {
        Log::error(std::string("window: ") + e.what() + "; use --headless to run without a window");
        return nullptr;
    }
}
