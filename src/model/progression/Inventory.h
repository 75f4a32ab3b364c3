#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/data/Refusal.h"
#include "model/items/AttritionItemInven.h"
#include "model/progression/MainItemInven.h"
#include "model/items/ResourceItemInven.h"
#include "model/items/ScrollItemInven.h"
#include "model/items/TypeExtend.h"

// Everything the player owns apart from currencies (record "Inventory"). Every item argument is an owned
// instance or a sell request from the item factory.
class Inventory : public DataModel {
  public:
    static constexpr int stackSize = 100;

    std::vector<MainItemInven> mainItems;
    std::vector<ResourceItemInven> resourceItems;
    std::vector<ScrollItemInven> scrollItems;
    std::vector<AttritionItemInven> attritionItems;
    int maxSlotMainItem = 52; // cells of every grid, and the cap of the three open-cell counts
    int currentOpenSlotMainItem = 19;
    int currentOpenSlotResource = 19; // shared by scrolls and material stacks
    int currentOpenSlotAttrition = 19;
    std::array<int, 3> freeKey{0, 0, 0};

    std::string typeName() const override { return "Inventory"; }
    void fields(RecordFields& f) override {
        f("mainItems", mainItems);
        f("resourceItems", resourceItems);
        f("scrollItems", scrollItems);
        f("attritionItems", attritionItems);
        f("maxSlotMainItem", maxSlotMainItem);
        f("currentOpenSlotMainItem", currentOpenSlotMainItem);
        f("currentOpenSlotResource", currentOpenSlotResource);
        f("currentOpenSlotAttrition", currentOpenSlotAttrition);
        f("freeKey", freeKey);
    }
    void initFirstTime() override;
    // Loads the stored record and drops (with a logged error) entries whose code the catalogue lacks.
    void loadFromPref() override;

    // Adds an item of any kind if it fits (what does not fit is lost), then saves.
    void pickUpAItem(const ItemInven& item);
    int getFreeSlotMain() const;
    int getFreeSlotResource() const;
    // Total units over the stacks whose code contains `code`.
    int getAllResByCode(const std::string& code) const;
    int getAllAttrByCode(const std::string& code) const;
    // Takes units from the last matching stack backwards. Emptied material stacks stay (clearResList);
    // minusAttrItem clears emptied key stacks and saves, minusResourceItem does not save.
    void minusResourceItem(const std::string& code, int number);
    void minusAttrItem(const std::string& code, int number);
    void clearResList();
    void clearAttrList();
    // Pays the sell value in gold and removes what was sold, then saves. Refused (NoSuchItem), paying
    // nothing, when the item or stack is not held.
    Outcome<> sellAItem(const ItemInven& item);
    void extendSlot(TypeExtend type, int number);
    MainItemInven* getMainItemByKey(const std::string& key);
    const MainItemInven* getMainItemByKey(const std::string& key) const;
    int getIDMainItemByCode(const std::string& code) const;
    void addFreeKey(int id, int value);
    bool hasFreeKey() const;

    // Index of the first stack whose code contains `code` and which holds fewer than 100 units, else -1.
    int getLastResourceItem(const std::string& code) const;
    int getLastAttrItem(const std::string& code) const;
    ResourceItemInven* getResbyKey(const std::string& key);
    AttritionItemInven* getAttbyKey(const std::string& key);
    Outcome<> removeFromResourceItem(const ResourceItemInven& item);
    Outcome<> removeFromAttItem(const AttritionItemInven& item);

  private:
    void addToResourceItem(const ResourceItemInven& item);
    void addToAttriItem(const AttritionItemInven& item);
    void dropUnknownCodes();
};
