#pragma once

class GameObject;

// Builds the inventory screen under a menu canvas object, hidden: the screen itself (AccessoriesManager
// on the returned root), its four info panels, the sell and buy-room popups, the full-inventory notice
// (OutOfSlotItemPopup) and the scene's InventoryManager, every widget placed in the 1280x720 canvas.
// The shared message popup is not made here; the not-enough-ruby notice goes through it.
GameObject& buildInventoryScreen(GameObject& canvas);
