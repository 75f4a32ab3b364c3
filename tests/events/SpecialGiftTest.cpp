/*
 * Plays the gift offered on the result screen through its real buttons. SetUp registers a scene
 * that builds the result, the message popup and the ads, loads it, fills in the level's takings
 * and shows a loss. The tests press buttons by path and let engine time pass, then read the texts,
 * the message and the player's balance. A watched video must pay once, and a video that is not
 * ready must leave the gift on offer.
 */
#include <gtest/gtest.h>

#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/holder/DataHolder.h"
#include "model/level/TutorialData.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "play/run/LevelRun.h"
#include "support/TestEngine.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/result/GameResult.h"
#include "ui/result/SpecialGift.h"

namespace {

constexpr const char* panel = "Popup/GiftGroup/Panel/";

// A level's result with its gift: the result screen, the message popup and the ads of a level scene.
class SpecialGiftTest : public ::testing::Test {
  protected:
    TestEngine t;
    GameResult* result = nullptr;

    void SetUp() override {
        // Only registers the builder; the objects exist once loadScene has run it, which is why
        // the pointers are checked after that call.
        SceneManager::registerScene("GiftTest", [](Scene&) {
            Canvas& canvas = UIBuilder::canvas("LevelUI");
            GameResult::build(canvas.transform());
            NotificationPopup::build(UIBuilder::canvas("Messages", 30).transform());
            AdsController::build();
            AdsManager::build();
        });
        // The ads manager keeps static state that would otherwise carry over from one test to the
        // next.
        MyAdsManager::resetStatics();
        Reachability::setReachable(true);
        SceneManager::loadScene("GiftTest");
        ASSERT_NE(MyAdsManager::current(), nullptr);
        t.advance(2.2f);
        result = GameResult::current();
        ASSERT_NE(result, nullptr);
        for (auto& tour : t.holder().tutorialData()->tutorials)
            tour.status = 1;
        // The takings are set before the result is shown, and the gift panel later offers these
        // same amounts, 120 gold and 3 rubies.
        result->run().setLevelName("1-2");
        result->run().setEarnedCoin(120);
        result->run().setEarnedRuby(3);
        // A loss arms the buttons at once.
        result->show(false);
        t.advance(0.1f);
    }
    // Gives null for a path that does not exist. The helpers below use the result without a check,
    // so their paths must be right.
    GameObject* at(const std::string& path) {
        Transform* found = result->gameObject().transform().find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    // Returns whether the click was accepted, then lets a short time pass so that its effects are
    // in place before the caller looks.
    bool press(const std::string& path) {
        const bool ran = at(path)->getComponent<Button>()->click();
        t.advance(0.05f);
        return ran;
    }
    std::string text(const std::string& path) { return at(path)->getComponent<Text>()->text(); }
    SpecialGift& gift() { return *at("Popup/GiftGroup")->getComponent<SpecialGift>(); }
    PlayerData& player() { return *t.holder().playerData(); }
    // Gives an empty text when no message is showing, so a missing popup fails the comparison
    // instead of being dereferenced.
    std::string notice() {
        NotificationPopup* p = NotificationPopup::current();
        return p != nullptr && p->isShowing() ? p->parts().txtContent->text() : "";
    }
};

TEST_F(SpecialGiftTest, AWatchedVideoPaysTheLevelsTakingsOnce) {
    EXPECT_EQ(UIBuilder::labelOf(*at("Popup/Panel/CanvasBtnHome/BtnGift")->getComponent<Button>())->text(),
              "Gift");
    ASSERT_TRUE(press("Popup/Panel/CanvasBtnHome/BtnGift"));
    ASSERT_TRUE(at("Popup/GiftGroup")->activeInHierarchy());
    EXPECT_EQ(text(std::string(panel) + "TxtGold"), "+120");
    EXPECT_EQ(text(std::string(panel) + "TxtRuby"), "+3");
    EXPECT_EQ(text(std::string(panel) + "TxtReload"), "2/2");
    press(std::string(panel) + "Reload");
    // One of the two reloads is used up, and the gold on offer is still 120.
    EXPECT_EQ(text(std::string(panel) + "TxtReload"), "1/2");
    EXPECT_EQ(gift().rdGold(), 120);

    const int gold = player().gold();
    const int ruby = player().ruby();
    press(std::string(panel) + "Watch");
    // The reward comes only after the video has run, so engine time has to pass before the message
    // and balances are read.
    t.advance(6.0f);
    EXPECT_EQ(notice(), "Get rewarded successlully!");
    EXPECT_EQ(player().gold(), gold + 120);
    EXPECT_EQ(player().ruby(), ruby + 3);
    EXPECT_FALSE(at("Popup/GiftGroup")->activeInHierarchy());
    EXPECT_FALSE(result->navigation().canGetGift());
    // The button is greyed out as a sign that the gift is gone; comparing the red part is enough
    // to tell.
    EXPECT_EQ(at("Popup/Panel/CanvasBtnHome/BtnGift")->getComponent<Image>()->color().r, Color::grey().r);

    // The reward handed over again, the button pressed again, the result shown again after a continue.
    gift().watchVideoSuccess();
    press("Popup/Panel/CanvasBtnHome/BtnGift");
    EXPECT_FALSE(at("Popup/GiftGroup")->activeInHierarchy());
    // Offering the gift again must not bring it back once it has been paid.
    result->navigation().offerGift();
    EXPECT_FALSE(result->navigation().canGetGift());
    EXPECT_EQ(player().gold(), gold + 120);
    EXPECT_EQ(player().ruby(), ruby + 3);
}

TEST_F(SpecialGiftTest, NoVideoTellsThePlayerAndKeepsTheGift) {
    // Without a connection no video can be shown, which leads to the refusal below.
    Reachability::setReachable(false);
    press("Popup/Panel/CanvasBtnHome/BtnGift");
    const int gold = player().gold();
    press(std::string(panel) + "Watch");
    EXPECT_EQ(notice(), "Video not ready. Please wait!");
    EXPECT_EQ(player().gold(), gold);
    // The refusal does not use the gift up, so the player can try again later.
    EXPECT_TRUE(result->navigation().canGetGift());
    EXPECT_FALSE(gift().paid());
    // Reachability is shared by the whole process, so it is put back for the tests that follow.
    Reachability::setReachable(true);
}

} // namespace
