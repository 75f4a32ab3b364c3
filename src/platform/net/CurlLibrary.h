#pragma once
#include <string>

#include <curl/curl.h>

// libcurl, opened the first time a request is sent instead of linked: linked, it loads some thirty
// libraries (TLS, Kerberos, LDAP, ...) into every run, also the many that never send a request.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_escape) easyEscape = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_free) free = nullptr;

    // The library, opened and initialised once per process (thread-safe); null when it cannot be
    // opened, and then failure() says why.
    static const CurlLibrary* get();
    static const std::string& failure();
};
