/*
 * Makes, hashes and checks the backup tokens. Random bytes and digests both become text through
 * toHex, so a token and its hash have the same form: 64 lower-case hex digits. No state is kept
 * between calls.
 */
#include "server/Tokens.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <openssl/evp.h>
#include <sys/random.h>

namespace {
std::string toHex(const unsigned char* bytes, size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(count * 2, '0');
    for (size_t i = 0; i < count; ++i) {
        // The high half of the byte comes first: 0xaf at index 1 puts 'a' at position 2 and 'f' at
        // position 3.
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0xf];
    }
    return out;
}
} // namespace

std::string Tokens::generate() {
    std::array<unsigned char, hexLength / 2> bytes{};
    size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may return fewer bytes than asked for, so each pass fills from where the last
        // one stopped; a call interrupted by a signal is simply repeated.
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("no random bytes: ") + std::strerror(errno));
        }
        filled += static_cast<size_t>(got);
    }
    return toHex(bytes.data(), bytes.size());
}

std::string Tokens::hash(const std::string& token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return toHex(digest.data(), length);
}

bool Tokens::wellFormed(const std::string& token) {
    if (token.size() != hexLength) return false;
    for (char c : token)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string Tokens::logName(const std::string& tokenHash) {
    return "token#" + tokenHash.substr(0, 8);
}
