#pragma once

// The end of a normal run. Every save is committed when it is made and taking the scenes apart object by
// object writes nothing, so once the store is closed and the output flushed the process may end at once:
// the piecewise teardown was a fifth of a short run's work.
class ProcessExit {
  public:
    // Builds whose leak checks must see every object freed keep the full teardown.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool skipsTeardown = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(leak_sanitizer)
    static constexpr bool skipsTeardown = false;
#else
    static constexpr bool skipsTeardown = true;
#endif
#else
    static constexpr bool skipsTeardown = true;
#endif

    // Closes the stored settings (the close folds the journal back into the file, as the teardown did) and
    // flushes stdout and stderr. Later reads and writes of the settings go to memory only.
    static void closeStoreAndFlush();
    // closeStoreAndFlush(), then ends the process with `code` without destroying anything. Where the
    // teardown is kept, returns instead and the caller tears down as usual.
    static void end(int code);
};
