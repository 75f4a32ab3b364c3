#pragma once
#include <string>

// A player's backup token: 256 random bits from the operating system, handed out once as 64 hex digits.
// The server keeps only its SHA-256, so a leaked database holds no usable token.
class Tokens {
  public:
    static constexpr size_t hexLength = 64;

    // Throws std::runtime_error when the operating system gives no random bytes.
    static std::string generate();
    // SHA-256 of the token text, as 64 lower-case hex digits.
    static std::string hash(const std::string& token);
    // Exactly 64 lower-case hex digits, the only form generate() hands out.
    static bool wellFormed(const std::string& token);
    // What a log line may show of a token: the first 8 digits of its hash.
    static std::string logName(const std::string& tokenHash);
};
