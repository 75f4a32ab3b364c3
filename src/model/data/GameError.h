#pragma once
#include <stdexcept>

// A refusal of the game's rules; the message is the code word ("NOT_ENOUGHT_GOLD") callers compare.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
