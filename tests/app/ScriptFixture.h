#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/FrameShooter.h"
#include "app/ScriptHost.h"
#include "app/frontend/InputRouter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "support/TestEngine.h"

// A script's view of a small screen: a few controls, a hidden panel, a popup layer that can cover them,
// and a host that steps the test engine one fixed frame at a time.
class ScriptFixture : public ::testing::Test {
  protected:
    class Host : public ScriptHost {
      public:
        void step() override {
            ++frames;
            Engine::current().stepFixed();
        }
        bool ended() const override { return false; }
        InputRouter& input() override { return router; }
        std::unique_ptr<FrameShooter> shooter() override { throw std::runtime_error("no pictures in tests"); }

        InputRouter router;
        int frames = 0;
    };

    void SetUp() override {
        Canvas& screen = UIBuilder::canvas("Screen", 0);
        ok = &UIBuilder::button(screen, "Ok", RectTransformData::at(100, 100, 200, 80), "ui/button", "OK");
        ok->onClick.addListener([this] { ++okClicks; });
        RectTransform& list = UIBuilder::panel(screen, "List", RectTransformData::at(600, 100, 400, 300));
        for (const char* label : {"Buy", "Buy", "Sell"}) {
            const float y = static_cast<float>(items.size()) * 100.0f;
            Button& item =
                UIBuilder::button(list, "Item", RectTransformData::at(0, y, 400, 90), "ui/button", label);
            items.push_back(&item);
        }
        items[2]->onClick.addListener([this] { ++sellClicks; });
        off = &UIBuilder::button(screen, "Off", RectTransformData::at(100, 200, 200, 80), "ui/button", "Off");
        off->setInteractable(false);
        caption =
            &UIBuilder::text(screen, "Caption", RectTransformData::at(100, 300, 300, 60), "Hello\nworld");
        RectTransform& hidden = UIBuilder::panel(screen, "Hidden", RectTransformData::at(0, 600, 400, 100));
        UIBuilder::button(hidden, "Inner", RectTransformData::stretch(), "ui/button", "Inner");
        hidden.gameObject().setActive(false);
        volume =
            &UIBuilder::slider(screen, "Volume", RectTransformData::at(100, 420, 400, 30), 0.0f, 1.0f, 0.5f);
        name =
            &UIBuilder::inputField(screen, "Name", RectTransformData::at(100, 500, 400, 50), "Your name", 8);
        // A price laid over a plain button, not part of it.
        UIBuilder::button(screen, "Buy", RectTransformData::at(1000, 500, 200, 80), "ui/button");
        UIBuilder::text(screen, "Price", RectTransformData::at(1000, 500, 200, 80), "250");

        Canvas& popups = UIBuilder::canvas("Popups", 10);
        cover = &UIBuilder::panel(popups, "Cover", RectTransformData::stretch()).gameObject();
        // Clear, yet it takes the presses of what lies under it.
        UIBuilder::image(*cover, "Dim", RectTransformData::stretch(), "", Color::clear());
        cover->setActive(false);
        panel =
            &UIBuilder::image(popups, "Panel", RectTransformData::at(50, 250, 500, 150), "", Color::black())
                 .gameObject();
        panel->setActive(false);
        t.engine().stepFixed();
    }

    TestEngine t{TestEngine::Options{.startGame = false}};
    Host host;
    Button* ok = nullptr;
    Button* off = nullptr;
    std::vector<Button*> items;
    Text* caption = nullptr;
    Slider* volume = nullptr;
    InputField* name = nullptr;
    GameObject* cover = nullptr;
    GameObject* panel = nullptr; // solid: hides the caption, not the buttons it only partly covers
    int okClicks = 0;
    int sellClicks = 0;
};
