/*
 * Runs the game in a test engine and drives its menu the way a player would, by object paths
 * instead of pointers. A path names a root object and then its children; find turns it into a
 * component, text and plain read it, and press and open click it and step the engine so the result
 * can be checked at once. The popup and the menu are looked up at each call, so they stay right
 * when the scene is loaded again.
 */
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"
#include "ui/menu/MainMenu.h"
#include "ui/popups/NotificationPopup.h"

// The game started on the main menu; widgets are found by their object names, pressed and read.
class MenuTest : public ::testing::Test {
  public:
    TestEngine t;

    PlayerData& player() { return *t.holder().playerData(); }
    Inventory& inventory() { return *t.holder().inventory(); }
    MainMenu& menu() {
        MainMenu* m = MainMenu::current();
        if (m == nullptr) throw std::logic_error("no main menu");
        return *m;
    }

    // A widget by the path of object names under a root object of the scene ("SkillTree/Detail/Name").
    template <class T> T& find(const std::string& path) {
        // Without a slash, substr(0, npos) is the whole path, so a bare root name finds the root
        // itself. A missing object or component throws, which makes a misspelt path fail the test.
        const size_t slash = path.find('/');
        GameObject* root = SceneManager::findByName(path.substr(0, slash), true);
        if (root == nullptr) throw std::logic_error("no object " + path.substr(0, slash));
        GameObject* obj = root;
        if (slash != std::string::npos) {
            Transform* found = root->transform().find(path.substr(slash + 1));
            if (found == nullptr) throw std::logic_error("no object " + path);
            obj = &found->gameObject();
        }
        T* component = obj->getComponent<T>();
        if (component == nullptr) throw std::logic_error("no such component on " + path);
        return *component;
    }
    std::string text(const std::string& path) { return find<Text>(path).text(); }
    std::string plain(const std::string& path) { return find<Text>(path).plainText(); }
    // Unlike find, this takes a missing object as not shown and does not throw. An object under a
    // hidden parent is not shown either, whatever its own switch says.
    bool shown(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* root = SceneManager::findByName(path.substr(0, slash), true);
        if (root == nullptr) return false;
        if (slash == std::string::npos) return root->activeInHierarchy();
        Transform* found = root->transform().find(path.substr(slash + 1));
        return found != nullptr && found->gameObject().activeInHierarchy();
    }
    // Presses a button as a tap does, then lets a frame run.
    bool press(const std::string& path) {
        // Kept from before the frame, so the result tells about the click and not about what the
        // frame did afterwards.
        const bool ran = find<Button>(path).click();
        t.engine().stepFixed();
        return ran;
    }
    // Opens a screen from its menu button.
    void open(const std::string& menuButton) {
        // A failed ASSERT returns from open alone and the calling test runs on, so callers check
        // the screen themselves. With the step inside press, a screen gets two frames to appear.
        ASSERT_TRUE(press(menuButton)) << menuButton;
        t.engine().stepFixed();
    }

    NotificationPopup& popup() {
        if (NotificationPopup::current() == nullptr) throw std::logic_error("no message popup");
        return *NotificationPopup::current();
    }
};
