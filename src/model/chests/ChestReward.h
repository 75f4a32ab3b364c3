#pragma once
#include <variant>

#include "model/items/ItemInven.h"
#include "model/items/ResourceItemInven.h"
#include "model/progression/ScrollItemInven.h"

struct Chest;
class Inventory;

// One chest's reward: 50 units of a random material (39 draws in 100) or one random scroll (the other 61),
// from the chest's rarity range.
class ChestReward {
  public:
    static constexpr int materialChance = 39; // r in 1..100 up to this is a material

    // Draws r in 1..100 from the game's random source, then the definition in range.
    static ChestReward draw(const Chest& chest);

    bool isMaterial() const { return std::holds_alternative<ResourceItemInven>(item_); }
    const ItemInven& item() const;
    // Into the inventory (which saves); the caller has checked the room.
    void pickUp(Inventory& inventory) const;

  private:
    std::variant<ResourceItemInven, ScrollItemInven> item_;
};
