#pragma once

class RectTransform;

// The level's shop (opened when ruby is short for a continue): the player's ruby and the six ruby packs,
// sold through the same store flow as the menu's shop.
class InLevelShop {
  public:
    // Fills the level's shop panel, which holds a "title" and a "btnClose", and lays those out around the
    // packs; also puts up the store dialog of the scene.
    static void fill(RectTransform& shop);
};
