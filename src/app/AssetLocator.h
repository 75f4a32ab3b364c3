#pragma once
#include <filesystem>
#include <optional>
#include <vector>

// Where the game's content is, found from the executable's own place so that a copied or installed game
// never reads the build machine's checkout: $TALVORIN_ASSETS alone when set, else <prefix>/share/talvorin
// beside an installed bin/, then assets/ beside a built executable.
class AssetLocator {
  public:
    // The folders tried, in order, for an executable in exeDir.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& exeDir);
    // The first candidate that holds the game's content.
    static std::optional<std::filesystem::path> find(const std::filesystem::path& exeDir);
    // The running executable's folder (argv0 when the system does not say).
    static std::filesystem::path executableDir(const char* argv0);
};
