#pragma once

class GameObject;

// The menu's offer popups: the starter pack (shown after the upgrade tour, UIController::showStarterPack)
// and the upgrade offer, each one package of the shop that can be bought from the popup. Built hidden.
class OfferPanelBuilder {
  public:
    static void starterPack(GameObject& popupCanvas, GameObject*& root);
    static void upgradeOffer(GameObject& popupCanvas, GameObject*& root);
};
