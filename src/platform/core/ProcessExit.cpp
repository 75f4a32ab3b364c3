/*
 * Closes the store and flushes output by hand ahead of a quick exit.
 */
#include "platform/core/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

#include "platform/store/PlayerPrefs.h"

void ProcessExit::closeStoreAndFlush() {
    PlayerPrefs::setBackend(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
}

void ProcessExit::end(int code) {
    if constexpr (skipsTeardown) {
        // Must come first: std::_Exit may leave stdio buffers unwritten.
        closeStoreAndFlush();
        std::_Exit(code);
    }
}
