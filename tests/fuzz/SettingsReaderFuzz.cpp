// The front-end's settings file: any bytes in settings.json give settings inside their ranges.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "app/frontend/FrontendSettings.h"
#include "platform/core/Log.h"

namespace {

// The one scratch folder of the process, set before the first input and shared by the runs that
// follow, so what an input leaves in it must be cleared before the next.
std::filesystem::path dir;

// Trapping ends the process on the spot, which lets the fuzzer keep the input that broke the
// range.
void check(bool holds) {
    if (!holds) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setSink([](Log::Level, const std::string&) {});
    // The process id keeps fuzzing processes that run side by side out of one another's settings
    // file.
    dir = std::filesystem::temp_directory_path() / ("talvorin-settings-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] {
        // With an error code a failed removal is ignored; an exception leaving an exit handler
        // would call std::terminate.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = FrontendSettings::fileIn(dir);
    {
        // The inner block closes the stream, so the bytes are on file before load() opens it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const FrontendSettings s = FrontendSettings::load(file);
    check(s.windowWidth >= FrontendSettings::minWidth && s.windowWidth <= FrontendSettings::maxSide);
    check(s.windowHeight >= FrontendSettings::minHeight && s.windowHeight <= FrontendSettings::maxSide);
    check(std::isfinite(s.masterVolume) && s.masterVolume >= 0.0f && s.masterVolume <= 1.0f);
    // A broken file is set aside; clear the folder so the next input starts alike.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove(entry.path());
    return 0;
}
