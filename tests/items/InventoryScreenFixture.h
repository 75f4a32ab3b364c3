/*
 * Gives the inventory tests a started game with the inventory screen built but not yet open. A
 * test usually fills inv() and player() first, calls openScreen(), presses buttons through the
 * parts() of the widgets, and calls settle() before checking that a popup has closed.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "support/TestEngine.h"
#include "ui/builders/InventoryScreenBuilder.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/inventory/InventoryGrid.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/inventory/ItemSlotUI.h"
#include "ui/popups/NotificationPopup.h"

// A started game with a menu canvas holding the shared message popup and the inventory screen.
class InventoryScreenFixture : public ::testing::Test {
  protected:
    // The engine member is complete before this body runs, so the canvas and popups are built
    // inside a started game.
    InventoryScreenFixture() {
        canvas = &UIBuilder::canvas("MenuCanvas");
        NotificationPopup::build(canvas->transform());
        root = &buildInventoryScreen(canvas->gameObject());
        screen = root->getComponent<AccessoriesManager>();
        manager = InventoryManager::current();
    }

    Inventory& inv() { return *t.holder().inventory(); }
    PlayerData& player() { return *t.holder().playerData(); }
    const MainItemsDefine& define() { return *t.holder().mainItemsDefine(); }

    void openScreen() {
        screen->open();
        t.advance(0.1f);
    }
    // Lets closing popups finish their 0.3 s close.
    void settle() { t.advance(0.5f); }

    // A missing button and a button without a label both read as an empty text, so a comparison
    // fails instead of crashing.
    static std::string labelOf(const Button* button) {
        const Text* label = button ? UIBuilder::labelOf(*button) : nullptr;
        return label ? label->text() : "";
    }
    // Null counts as not shown, so a false result does not prove that the object exists.
    static bool shown(const GameObject* obj) { return obj && obj->activeInHierarchy(); }
    static bool shown(const Behaviour* b) { return b && b->gameObject().activeInHierarchy(); }

    // The cells of a grid that show an item, in order.
    static std::vector<ItemSlotUI*> filled(const InventoryGrid* grid) {
        std::vector<ItemSlotUI*> cells;
        for (ItemSlotUI* s : grid->slots())
            if (s->gameObject().activeSelf() && s->state() == ItemSlotUI::State::Item) cells.push_back(s);
        return cells;
    }
    // Inactive cells are left out, as in filled().
    static int countState(const InventoryGrid* grid, ItemSlotUI::State state) {
        int n = 0;
        for (ItemSlotUI* s : grid->slots())
            if (s->gameObject().activeSelf() && s->state() == state) ++n;
        return n;
    }

    // Declared first, hence built before and destroyed after the members below, which are plain
    // pointers and own nothing.
    TestEngine t;
    Canvas* canvas = nullptr;
    GameObject* root = nullptr;
    AccessoriesManager* screen = nullptr;
    InventoryManager* manager = nullptr;
};
