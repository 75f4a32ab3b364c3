#pragma once
#include "model/data/Refusal.h"
#include "model/items/ItemInven.h"

class ScrollItem;

// One owned recipe scroll; scrolls never stack.
class ScrollItemInven : public ItemInven {
  public:
    // The definition of this scroll from the catalogue, or none.
    const ScrollItem* getDefine() const;
    // Every material of the recipe is held in the units it needs.
    bool canCraft() const;
    // Takes the materials (emptied stacks stay until clearResList), removes this scroll and picks up a new
    // level-0 piece of the product, which saves the inventory. Refused, changing nothing, with NotEnoughRes
    // when a material is short, with NoFreeSlot when no equipment cell is free (the piece would be lost),
    // and with NoSuchItem when the scroll is not held or its recipe or product is not in the catalogue.
    // This instance may be the held one, which the craft removes: read nothing of it afterwards.
    Outcome<> craft() const;
};
