#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/data/Refusal.h"
#include "model/items/AttritionItemInven.h"
#include "model/items/ResourceItemInven.h"
#include "model/items/TypeExtend.h"
#include "model/progression/MainItemInven.h"
#include "model/progression/ScrollItemInven.h"

// Everything the player owns apart from currencies (record "Inventory"). Every item argument is an owned
// instance or a sell request from the item factory.
class Inventory : public DataModel {
  public:
    static constexpr int stackSize = 100;

    const std::vector<MainItemInven>& mainItems() const { return mainItems_; }
    const std::vector<ResourceItemInven>& resourceItems() const { return resourceItems_; }
    const std::vector<ScrollItemInven>& scrollItems() const { return scrollItems_; }
    const std::vector<AttritionItemInven>& attritionItems() const { return attritionItems_; }
    // Cells of every grid, and the cap of the three open-cell counts.
    int maxSlotMainItem() const { return maxSlotMainItem_; }
    int currentOpenSlotMainItem() const { return currentOpenSlotMainItem_; }
    // Shared by scrolls and material stacks.
    int currentOpenSlotResource() const { return currentOpenSlotResource_; }
    int currentOpenSlotAttrition() const { return currentOpenSlotAttrition_; }
    // The open count of the grid the buy-room panel names.
    int openSlots(TypeExtend type) const;
    const std::array<int, 3>& freeKey() const { return freeKey_; }

    std::string typeName() const override { return "Inventory"; }
    void fields(RecordFields& f) override {
        f("mainItems", mainItems_);
        f("resourceItems", resourceItems_);
        f("scrollItems", scrollItems_);
        f("attritionItems", attritionItems_);
        f("maxSlotMainItem", maxSlotMainItem_);
        f("currentOpenSlotMainItem", currentOpenSlotMainItem_);
        f("currentOpenSlotResource", currentOpenSlotResource_);
        f("currentOpenSlotAttrition", currentOpenSlotAttrition_);
        f("freeKey", freeKey_);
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
    // Crafting: whether the scroll of that key is held, and taking it away (not saved; the crafted
    // piece's pickup saves).
    bool hasScrollItem(const std::string& key) const;
    void removeScrollItem(const std::string& key);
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

    // Any state a stored record can hold, whatever the rules would allow: the item becomes its own entry,
    // unmerged and unchecked; entries go without paying; an open-cell count is taken as it is. Nothing is
    // saved.
    void addEntry(const ItemInven& item);
    void removeAllMainItems() { mainItems_.clear(); }
    void removeAllResourceItems() { resourceItems_.clear(); }
    void removeAllScrollItems() { scrollItems_.clear(); }
    void removeAllAttritionItems() { attritionItems_.clear(); }
    void setOpenSlots(TypeExtend type, int cells);

  private:
    std::vector<MainItemInven> mainItems_;
    std::vector<ResourceItemInven> resourceItems_;
    std::vector<ScrollItemInven> scrollItems_;
    std::vector<AttritionItemInven> attritionItems_;
    int maxSlotMainItem_ = 52;
    int currentOpenSlotMainItem_ = 19;
    int currentOpenSlotResource_ = 19;
    int currentOpenSlotAttrition_ = 19;
    std::array<int, 3> freeKey_{0, 0, 0};

    void addToResourceItem(const ResourceItemInven& item);
    void addToAttriItem(const AttritionItemInven& item);
    void dropUnknownCodes();
};
