/*
 * Loads libcurl at run time and fills a table with the functions the HTTP client calls. The first
 * get() or failure() does the work: open the library, resolve the functions, then run the global
 * initialisation. A failure at any stage is logged and kept with its reason, and later calls
 * return that same result without trying again.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/core/Log.h"

namespace {

struct Opened {
    CurlLibrary library;
    // Set only after the last stage; until then get() gives null, even if some pointers are
    // filled.
    bool ok = false;
    std::string failure;
};

// Keeps the first missing name only, as later failures find the text already set.
template <class F> bool resolve(void* handle, const char* name, F& out, std::string& failure) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out && failure.empty()) failure = std::string("libcurl has no ") + name;
    return out != nullptr;
}

Opened open() {
    Opened o;
    // The library's own soname: the same one the build found. Never closed, so its threads and
    // handlers outlive every client.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        o.failure = std::string("libcurl cannot be loaded (") + (why ? why : "no reason given") + ")";
        Log::warning("HTTP: " + o.failure + "; online actions will fail");
        return o;
    }
    CurlLibrary& l = o.library;
    bool all = resolve(handle, "curl_global_init", l.globalInit, o.failure);
    // The call stands before "&& all" so that it runs even after an earlier miss.
    all = resolve(handle, "curl_easy_init", l.easyInit, o.failure) && all;
    all = resolve(handle, "curl_easy_setopt", l.easySetopt, o.failure) && all;
    all = resolve(handle, "curl_easy_perform", l.easyPerform, o.failure) && all;
    all = resolve(handle, "curl_easy_getinfo", l.easyGetinfo, o.failure) && all;
    all = resolve(handle, "curl_easy_cleanup", l.easyCleanup, o.failure) && all;
    all = resolve(handle, "curl_easy_escape", l.easyEscape, o.failure) && all;
    all = resolve(handle, "curl_easy_strerror", l.easyStrerror, o.failure) && all;
    all = resolve(handle, "curl_free", l.free, o.failure) && all;
    if (!all) {
        Log::warning("HTTP: " + o.failure + "; online actions will fail");
        return o;
    }
    if (l.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        o.failure = "libcurl did not start";
        Log::warning("HTTP: " + o.failure + "; online actions will fail");
        return o;
    }
    o.ok = true;
    return o;
}

const Opened& opened() {
    // The language runs this initialiser once and makes other threads wait for it, which also
    // keeps the global initialisation to a single thread.
    static const Opened once = open();
    return once;
}

} // namespace

const CurlLibrary* CurlLibrary::get() {
    return opened().ok ? &opened().library : nullptr;
}

// Empty when the library loaded well.
const std::string& CurlLibrary::failure() {
    return opened().failure;
}
