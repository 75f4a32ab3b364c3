#pragma once
#include <filesystem>
#include <vector>

class FrontendApi;

// Loads the front-end module on first use and keeps it for the process. Found the way the content is:
// $TALVORIN_FRONTEND alone when set, else <prefix>/lib/talvorin/ beside an installed bin/, then beside a
// built executable.
class FrontendLoader {
  public:
    static constexpr const char* fileName = "libtalvorin_frontend.so";

    // The files tried, in order, for an executable in exeDir.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& exeDir);
    // The module; std::runtime_error, one line naming the file and why, when it is missing or broken.
    static FrontendApi& load();
    // The module for opening a window, or null after logging why not (the caller exits noWindow).
    static FrontendApi* loadForWindow();
};
