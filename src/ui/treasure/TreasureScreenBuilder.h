#pragma once
#include "platform/ui/UIBuilder.h"

class AccessoriesManager;
class GameObject;
class MainMenu;

// The treasure screen (ChestManager with its ChestCountDown) and its two open panels, under the top bar.
// `am` is the inventory screen, whose not-enough-ruby notice it shows. Built hidden.
GameObject& buildTreasureScreen(UIBuilder::Parent parent, MainMenu& menu, AccessoriesManager* am);
