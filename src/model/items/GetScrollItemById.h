#pragma once
#include <map>
#include <string>

// Scroll id (1..30, as level data lists scrolls) to scroll code: id = 5 × slot index + colour index + 1,
// slots ARMOR, SHOE, RING, AMULET, PANTS, GLOVER and colours GREEN..RED.
class GetScrollItemById {
  public:
    static const std::map<int, std::string>& table();

  private:
    static std::map<int, std::string> scrollItem;
};
