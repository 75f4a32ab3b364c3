#pragma once
#include <cstdint>

// One value of a JsonDocument: a member carries its name's span, a container is followed by its members or
// elements, and `end` is where the value's nodes end, so its next sibling starts there.
struct JsonNode {
    enum class Kind : uint8_t { Null, Boolean, Unsigned, Integer, Float, String, Array, Object };

    Kind kind = Kind::Null;
    bool nameEscaped = false;  // the name holds a backslash
    bool valueEscaped = false; // the string holds a backslash
    bool shadowed = false;     // a later member of the same object has the same name
    uint32_t nameStart = 0;    // a member's name, between its quotes
    uint32_t nameLength = 0;
    uint32_t nameHash = 0; // of the name as read, escapes resolved
    uint32_t start = 0;    // the value's text; a string's between its quotes
    uint32_t length = 0;
    uint32_t end = 0;   // one past the last node of this value
    uint32_t count = 0; // members or elements
    union {
        bool boolean;
        uint64_t unsignedValue;
        int64_t integer;
        double number = 0;
    };
};
