#pragma once

class GameObject;
class MainMenu;
class TipController;

// The menu's opening controller with the panels it shows: the name entry, the rating popup, the 3-ruby
// bonus, the quit dialog, the starter pack and upgrade popups (over everything, in the popup canvas), the
// profile screen with its menu button, and the menu tours above all of it. Call once the menu's screens are
// built; every widget sits in 1280x720.
void buildMenuController(GameObject& screensCanvas, GameObject& popupCanvas, MainMenu& menu);

// A tip line along the bottom of a loading screen.
TipController& buildLoadingTip(GameObject& loadingRoot);
