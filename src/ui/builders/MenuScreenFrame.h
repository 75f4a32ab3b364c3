#pragma once
#include <string>

#include "platform/ui/UIBuilder.h"

class MainMenu;

// The common frame of a menu screen: a panel under the top bar with a backdrop, a title and a Back button
// that closes it through the menu. Built hidden.
class MenuScreenFrame {
  public:
    // Screens sit under the 80-pixel top bar, which stays visible above them.
    static constexpr float top = 80.0f;
    static constexpr float width = 1280.0f;
    static constexpr float height = 720.0f - top;

    static RectTransform& build(UIBuilder::Parent parent, const std::string& name, const std::string& title,
                                MainMenu& menu);
    // The Back button of a frame built by build().
    static Button* backOf(const RectTransform& frame);
};
