#pragma once
#include <string>

// Compact count text for gold, ruby, experience and rewards: 9999, 25k, 12k, 2m.
class CustomInt {
  public:
    static std::string toString(int value);
};
