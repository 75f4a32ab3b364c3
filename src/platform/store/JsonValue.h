#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/JsonNode.h"

// A value of a JsonDocument, read in place. Valid only while the document and its text live.
class JsonValue {
  public:
    JsonValue() = default;
    JsonValue(const JsonNode* nodes, const char* text, uint32_t index)
        : nodes_(nodes), text_(text), index_(index) {}

    // False for the value of a member that is not there.
    explicit operator bool() const { return nodes_ != nullptr; }

    JsonNode::Kind kind() const { return node().kind; }
    bool isObject() const { return kind() == JsonNode::Kind::Object; }
    bool isArray() const { return kind() == JsonNode::Kind::Array; }
    bool isString() const { return kind() == JsonNode::Kind::String; }
    bool isBoolean() const { return kind() == JsonNode::Kind::Boolean; }
    bool isNull() const { return kind() == JsonNode::Kind::Null; }
    bool isNumber() const { return isUnsigned() || isInteger() || isFloat(); }
    bool isUnsigned() const { return kind() == JsonNode::Kind::Unsigned; }
    bool isInteger() const { return kind() == JsonNode::Kind::Integer; } // with a minus sign
    bool isFloat() const { return kind() == JsonNode::Kind::Float; }

    bool boolean() const { return node().boolean; }
    uint64_t unsignedValue() const { return node().unsignedValue; }
    int64_t integer() const { return node().integer; }
    // Any number as a double, the way nlohmann's get<double> converts it.
    double number() const {
        const JsonNode& n = node();
        if (n.kind == JsonNode::Kind::Unsigned) return static_cast<double>(n.unsignedValue);
        if (n.kind == JsonNode::Kind::Integer) return static_cast<double>(n.integer);
        return n.number;
    }
    // A string's text, escapes resolved.
    std::string string() const;
    // The value as it stands in the text (a string with its quotes).
    std::string_view source() const;
    // What nlohmann's dump() gives for this value.
    std::string dump() const;

    // Members or elements.
    size_t size() const { return node().count; }
    // The first member or element, then each next one; none after the last.
    JsonValue first() const { return size() == 0 ? JsonValue() : at(index_ + 1); }
    JsonValue next(const JsonValue& container) const {
        const uint32_t n = node().end;
        return n < container.node().end ? at(n) : JsonValue();
    }

    // The member of that name (its last value when named twice), or none. Members are mostly looked up
    // in the order they are stored: the search starts at `from` (a member of this object, or none for the
    // first) and goes round once.
    JsonValue find(std::string_view name, const JsonValue& from) const;
    JsonValue find(std::string_view name) const { return find(name, first()); }
    // True when this member is the one of that name that counts (the cheap test of a lookup's first guess).
    bool isMember(const char* name) const;
    // A member's name, escapes resolved.
    std::string name() const;

    // The text of a string between its quotes (already checked), escapes resolved.
    static std::string unescape(std::string_view raw);
    // Hash of a member name, as the document keeps it.
    static uint32_t hashOf(std::string_view name) {
        uint32_t h = 2166136261u;
        for (const char c : name)
            h = hashStep(h, c);
        return h;
    }
    static uint32_t hashStep(uint32_t h, char c) { return (h ^ static_cast<unsigned char>(c)) * 16777619u; }

  private:
    const JsonNode& node() const { return nodes_[index_]; }
    JsonValue at(uint32_t index) const { return JsonValue(nodes_, text_, index); }
    bool named(std::string_view name, uint32_t hash) const;

    const JsonNode* nodes_ = nullptr;
    const char* text_ = nullptr;
    uint32_t index_ = 0;
};
