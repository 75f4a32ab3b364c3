#pragma once
#include "model/gifts/GiftOutcome.h"
#include "model/items/CommonItem.h"

class Button;
class GameObject;
class Image;
class Text;

// One drawn reward of a gift (its icon, "x" + count and name), and the little things every gift page
// does: a usable or greyed button, the click sound, the badges, the notices.
struct GiftSlotUI {
    Image* icon = nullptr;
    Text* count = nullptr;
    Text* name = nullptr;

    // Shows the reward through the reward display table; a slot with no reward hides.
    void show(const Common::Item& item) const;
    void hide() const;

    // The button is pressable and drawn in its colour, or not pressable and grey.
    static void setUsable(Button* button, bool usable);
    static void setShown(GameObject* obj, bool shown);
    static void playClick();
    // Every gift badge draws again: daily, video, growth, VIP and the events entry.
    static void redrawBadges();
    // The full-inventory notice of a refused collect; false when the outcome needs none.
    static bool showRefusal(GiftOutcome outcome);
    static void showVideoNotReady();
    static void showMessage(const char* text);
};
