#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestEngine.h"

namespace {

std::string pathOf(const GameObject& obj) {
    std::string path = obj.name();
    for (const Transform* t = obj.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool insideScrollContent(const GameObject& obj) {
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (const ScrollRect* scroll = t->gameObject().getComponent<ScrollRect>())
            if (scroll->content() && &obj != &scroll->gameObject()) return true;
    return false;
}

// Every widget a scene builds sits on the 1280x720 canvas (what a scroll view holds may run past it).
std::vector<std::string> widgetsOffCanvas() {
    std::vector<std::string> off;
    for (GameObject* obj : SceneManager::activeScene().objects()) {
        if (!obj->getComponent<RectTransform>() || insideScrollContent(*obj)) continue;
        const Rect r = RectTransform::rectOf(*obj);
        if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > 1280.5f || r.y + r.height > 720.5f)
            off.push_back(pathOf(*obj));
    }
    return off;
}

TEST(LayoutTest, TheMenuAndTheLevelFitTheCanvas) {
    TestEngine t;
    EXPECT_EQ(widgetsOffCanvas(), std::vector<std::string>{}) << "main menu";
    PlayerPrefs::setInt("theFirstGamePlay", 1);
    DataHolder::setSelectedMap(1);
    DataHolder::setSelectedLevel(1);
    SceneManager::loadScene("GamePlay");
    t.advance(1.0f);
    EXPECT_EQ(widgetsOffCanvas(), std::vector<std::string>{}) << "level";
}

// What a screen makes on its first opening fits too: every such screen and tab opened once, then checked.
TEST(LayoutTest, TheScreensFilledOnTheirFirstOpeningFitTheCanvas) {
    TestEngine t;
    const auto press = [&t](const std::string& name, const std::string& path = "") {
        GameObject* obj = SceneManager::findByName(name, true);
        ASSERT_NE(obj, nullptr) << name;
        if (!path.empty()) {
            Transform* found = obj->transform().find(path);
            ASSERT_NE(found, nullptr) << name << "/" << path;
            obj = &found->gameObject();
        }
        ASSERT_TRUE(obj->getComponent<Button>()->click()) << name << "/" << path;
        t.advance(0.1f);
    };
    press("EventsButton");
    for (const char* tab : {"VideoGiftTab", "GrownGiftTab", "VipGiftTab", "StackGiftTab"})
        press("EventPop", tab);
    press("EventPop", "Back");
    press("ShopButton");
    for (const char* tab : {"RubyTab", "EnergyTab", "OffersTab"})
        press("Shop", tab);
    press("Shop", "Back");
    for (const char* screen : {"AchievementsButton", "SettingsButton", "MarketButton", "ProfileButton"})
        press(screen);
    press("InventoryButton");
    press("Accessories", "MatTab");
    press("Accessories", "AttrTab");
    EXPECT_EQ(widgetsOffCanvas(), std::vector<std::string>{});
}

} // namespace
