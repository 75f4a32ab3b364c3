#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Appends JSON values to a text, formatted exactly as nlohmann's compact dump() formats them, so a record
// written here reads the same byte for byte as one written through a JSON tree.
class JsonTextWriter {
  public:
    explicit JsonTextWriter(std::string& text) : text_(text) {}

    std::string& text() { return text_; }
    void put(char c) { text_.push_back(c); }

    // A quoted, escaped string; non-ASCII text must be valid UTF-8 (nlohmann's type_error 316 otherwise).
    void string(std::string_view s);
    void integer(int64_t v);
    void unsignedInteger(uint64_t v);
    // Shortest round-trip form ("0.5", "100.0", "1e+20"); the caller has made it finite.
    void number(double v);
    void boolean(bool v) { text_ += v ? "true" : "false"; }

  private:
    std::string& text_;
};
