#pragma once
#include <string>

class Canvas;
class GameObject;
class Text;

// The head of the inventory's full-canvas windows (the inventory, the crafting bench): a canvas of their own
// over the menu, the dark backdrop, the title and the gold and ruby held. Built hidden.
struct WalletWindow {
    Canvas* canvas = nullptr;
    GameObject* root = nullptr;
    Text* gold = nullptr;
    Text* ruby = nullptr;

    static WalletWindow build(GameObject& parent, const std::string& name, const std::string& title,
                              int order);
};
