/*
 * Converts between "HOST:PORT" text and its parts; parse strips the brackets of an IPv6 host and
 * text() adds them when the host holds a colon.
 */
#include "server/ListenAddress.h"

#include <charconv>

std::optional<ListenAddress> ListenAddress::parse(const std::string& text) {
    // The last colon separates the port: "[::1]:8787" gives "[::1]" and 8787.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    ListenAddress a;
    a.host = text.substr(0, colon);
    if (a.host.front() == '[') {
        // Fewer than 3 characters would leave an empty host, as in "[]".
        if (a.host.size() < 3 || a.host.back() != ']') return std::nullopt;
        a.host = a.host.substr(1, a.host.size() - 2);
    } else if (a.host.find(':') != std::string::npos) {
        return std::nullopt; // an IPv6 host needs its brackets
    }
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, a.port);
    // end != last refuses trailing characters, as in "80x".
    if (ec != std::errc() || end != last || a.port < 0 || a.port > 65535) return std::nullopt;
    return a;
}

std::string ListenAddress::text() const {
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}
