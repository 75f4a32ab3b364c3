#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"

// Reads a UI script: one command a line, blank lines and lines starting with # left out. A word holding
// spaces may be written in double quotes; the last argument of a line (a path, a label, a text) is the
// rest of the line. Every error is a ScriptError naming the line.
class ScriptParser {
  public:
    static std::vector<ScriptCommand> parse(std::istream& in);
    // None for a blank line or a comment.
    static std::optional<ScriptCommand> parseLine(const std::string& line, int number);
    // The SDL key code of a key the game listens to (SDL's names: Left, Return, V, 1...), or none.
    static std::optional<int32_t> keyNamed(const std::string& name);
};
