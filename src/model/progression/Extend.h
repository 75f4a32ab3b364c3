#pragma once
#include "model/items/TypeExtend.h"

// The buy-room panel: more cells of one inventory grid for rubies.
class Extend {
  public:
    // The grid the panel sells cells of.
    TypeExtend type() const { return type_; }
    void select(TypeExtend type) { type_ = type; }

    // 300 rubies for 50 cells, 80 for any other number.
    static int getPrice(int number) { return number == 50 ? 300 : 80; }
    // Takes the rubies and opens the cells (capped by the inventory; the full price is taken anyway).
    // False, with nothing changed, when the player lacks the rubies.
    bool buySlot(int number);

  private:
    TypeExtend type_ = TypeExtend::MAIN;
};
