#pragma once
#include "platform/ui/UIBuilder.h"

class MainMenu;

// Builds the events screen (hidden): the tabs with their badges and a page per kind of gift, the login
// calendar, the video gifts, the growth gifts and the VIP gifts with the purchase panel.
class EventScreenBuilder {
  public:
    static RectTransform& build(UIBuilder::Parent parent, MainMenu& menu);
};
