#pragma once
#include <string>

#include "model/items/AttritionItemInven.h"
#include "model/items/ResourceItemInven.h"
#include "model/progression/MainItemInven.h"
#include "model/progression/ScrollItemInven.h"

class MainItemsDefine;

// The only maker of owned item instances. Keys are code + "|" + a running number from one of four stored
// counters that only grow. The factory never touches the inventory: callers hand the result to
// Inventory::pickUpAItem.
class ItemFactory {
  public:
    static constexpr const char* MAINITEM_ID = "MAINITEM_ID";
    static constexpr const char* RESITEM_ID = "RESITEM_ID";
    static constexpr const char* ATTRITEM_ID = "ATTRITEM_ID";
    static constexpr const char* SCROLLITEM_ID = "SCROLLITEM_ID";

    static MainItemInven makeAMainItem(const std::string& code);
    static ResourceItemInven makeAResItem(const std::string& code, int number);
    // The material at entry `index` of the catalogue's resourceItem list (material id - 1).
    static ResourceItemInven makeAResItem(int index, int number);
    static AttritionItemInven makeAAttrItem(const std::string& code, int number);
    static ScrollItemInven makeAScrollItem(const std::string& code);
    static ScrollItemInven makeAScrollItem(int index);
    // Sell requests: the stack's own key, no counter used.
    static ResourceItemInven makeASellRes(const std::string& key, const std::string& code, int number);
    static AttritionItemInven makeASellAtt(const std::string& key, const std::string& code, int number);
    // 50 units of a random material whose rarity lies in [minColor, maxColor].
    static ResourceItemInven makeRandomResItem(int minColor, int maxColor);
    static ScrollItemInven makeRandomScrollItem(int minColor, int maxColor);
    // The index and random makers give an instance with an empty code (logged) when the catalogue has no
    // such entry; the inventory refuses those.

    static void init(const MainItemsDefine* mainItemsDefine);
    static void setCatalogue(const MainItemsDefine* mainItemsDefine) { init(mainItemsDefine); }
    // The catalogue the makers read: the data holder's (already there during the start-up load, before the
    // holder's start step calls init), else the one given to init. None without both.
    static const MainItemsDefine* catalogue();
    static void resetStatics() { init(nullptr); }

  private:
    static std::string newKey(const std::string& code, const char* counter);
};
