#pragma once

class CraftItem;
class GameObject;

// Builds the crafting screen under a menu canvas object, hidden: the screen (CraftItem on its root) with its
// two lists, workbench, requirement rows, option lines and price buttons, and the panel that shows a crafted
// piece, every widget placed in the 1280x720 canvas. The refusal notices go through the scene's message
// popup and full-inventory notice, which are not made here.
CraftItem& buildCraftScreen(GameObject& canvas);
