#pragma once
#include <optional>
#include <string>

// "HOST:PORT" as given to --listen; an IPv6 host is written in brackets ("[::1]:8787"). Port 0 asks the
// system for a free port.
struct ListenAddress {
    std::string host;
    int port = 0;

    static std::optional<ListenAddress> parse(const std::string& text);
    std::string text() const; // the same form, for "listening on ..."
};
