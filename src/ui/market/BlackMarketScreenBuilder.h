#pragma once
#include "platform/ui/UIBuilder.h"

class GameObject;
class MainMenu;

// The black-market screen (BlackMarket) under the top bar: ten offer cells, the countdown to the free
// roll and the paid refresh. Built hidden.
GameObject& buildBlackMarketScreen(UIBuilder::Parent parent, MainMenu& menu);
