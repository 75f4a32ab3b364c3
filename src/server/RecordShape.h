#pragma once
#include <string>

// Checks that a backup is a player record the game can restore: a JSON object holding every member the game
// writes, each of its type and range (read by the game's own record reader, strictly). Members the game
// does not know are allowed, so a newer game's backup still fits.
class RecordShape {
  public:
    // Empty when text is a player record; otherwise what is wrong ("missing member \"gold\"").
    static std::string problemOf(const std::string& text);
};
