#pragma once
#include "platform/ui/UIBuilder.h"
#include "ui/shop/ShopScreen.h"

class MainMenu;

// The menu's shop screen under the top bar: tabs, the package pager, the ruby packs, the energy offers,
// the single offers, and the not-enough-ruby notice. Built hidden.
class ShopScreenBuilder {
  public:
    static ShopScreen& build(UIBuilder::Parent screens, MainMenu& menu);
};
