#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/JsonValue.h"

// A JSON text parsed once into a flat array of nodes, for reading records without building a tree: strings
// stay spans of the text (unescaped only when read), numbers are converted once. It takes exactly the texts
// nlohmann's strict parser takes, and sorts numbers into the same classes: no minus sign and fits 64 bits
// unsigned, a minus sign and fits int64, else a double. A member named twice reads as its last value.
// The document refers to the text: the text must outlive it and stay unchanged.
class JsonDocument {
  public:
    static constexpr size_t maxTextBytes = 1 << 20;
    static constexpr int maxDepth = 64;

    // A JSON object within the bounds, or an error text as RecordJson::parseObject gives it ("not valid
    // JSON", "nested deeper than 64 levels", ...).
    static JsonDocument parseObject(std::string_view text);

    const std::string& error() const { return error_; }
    // The object; a value that is none when the text was refused.
    JsonValue root() const {
        return error_.empty() ? JsonValue(nodes_.data(), text_.data(), 0) : JsonValue();
    }

    std::string_view text() const { return text_; }
    const JsonNode& node(uint32_t index) const { return nodes_[index]; }

  private:
    friend class JsonParser;
    std::string_view text_;
    std::vector<JsonNode> nodes_;
    std::string error_;
};
