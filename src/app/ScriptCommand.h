#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/Vec2.h"

// One line of a UI script, parsed (see ScriptParser for the words).
struct ScriptCommand {
    enum class Kind {
        Wait,
        Click,
        ClickText,
        Tap,
        Drag,
        Key,
        Type,
        Expect,
        ExpectText,
        Shot,
        List,
        Autoplay
    };
    enum class KeyAction { PressAndRelease, Down, Up };

    Kind kind = Kind::List;
    int line = 0;
    float seconds = 0.0f; // wait, drag
    std::string path;     // click, expect, expect-text; the file of shot
    std::string text;     // click-text, type, expect-text; the key's name
    Vec2 from;            // tap, drag
    Vec2 to;              // drag
    int32_t key = 0;      // the SDL key code
    KeyAction keyAction = KeyAction::PressAndRelease;
};
