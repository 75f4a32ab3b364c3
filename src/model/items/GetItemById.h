#pragma once
#include <map>
#include <string>

// Material id (1..12, as level data names drops) to material code.
class GetItemById {
  public:
    static const std::map<int, std::string>& table();

  private:
    static std::map<int, std::string> itemDictionary;
};
