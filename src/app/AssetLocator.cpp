#include "app/AssetLocator.h"

#include <cstdlib>
#include <system_error>

namespace {
// A folder holds the content when its player curve is there: every start reads it first.
bool holdsContent(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "data" / "PlayerDefine.json", ec);
}
} // namespace

std::vector<std::filesystem::path> AssetLocator::candidates(const std::filesystem::path& exeDir) {
    // A folder asked for by name is the only one: falling back would hide the mistake.
    if (const char* env = std::getenv("TALVORIN_ASSETS"); env && *env) return {std::filesystem::path(env)};
    std::vector<std::filesystem::path> out;
    out.push_back(exeDir.parent_path() / "share" / "talvorin");
    out.push_back(exeDir / "assets");
    return out;
}

std::optional<std::filesystem::path> AssetLocator::find(const std::filesystem::path& exeDir) {
    for (const auto& dir : candidates(exeDir))
        if (holdsContent(dir)) return dir;
    return std::nullopt;
}

std::filesystem::path AssetLocator::executableDir(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0 ? argv0 : ".", ec).parent_path();
}
