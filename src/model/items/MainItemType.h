#pragma once

// Equipment slot; the player record keeps one equipped key per slot. Stored as int.
enum class MainItemType { ARMOR = 0, RING = 1, GLOVER = 2, AMULET = 3, PANTS = 4, SHOE = 5 };

inline constexpr int mainItemTypeCount = 6;
