#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "support/PlayerSetup.h"
#include "tutorial/TourFixture.h"
#include "ui/popups/RateUs.h"

namespace {

// Tours out of the way: the menu as a player who has done them sees it.
class RateAndQuitTest : public TourTest {
  public:
    void SetUp() override {
        TourTest::SetUp();
        for (TutorialData::Tutorial& tour : record().tutorials)
            record().setTutorial(tour.type, 1);
        TutorialManager::setTutorialing(false);
        reopen();
    }
    void backKey() {
        Input::press(KeyCode::Escape);
        t.engine().stepFixed();
        Input::release(KeyCode::Escape);
        t.engine().stepFixed();
    }
};

TEST_F(RateAndQuitTest, TheRatingPopupAsksWhenAllowedUntilThePlayerRates) {
    // playCount 2 may ask, 3 may not; the bonus notice comes after the popup either way.
    const struct {
        int playCount;
        bool asked;
    } cases[] = {{3, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playCount);
        setUpPlayer(player(), {{"playCount", c.playCount}});
        t.holder().setWillShow3Ruby(true);
        const int ruby = player().ruby();
        UIController::current()->checkRate();
        EXPECT_EQ(shown("PopupCanvas/RateUs"), c.asked);
        EXPECT_TRUE(shown("Bonus3Ruby"));
        EXPECT_EQ(player().ruby(), ruby + 3);
        EXPECT_FALSE(t.holder().willShow3Ruby());
        press("Bonus3Ruby/Panel/OK");
        t.advance(0.3f);
        EXPECT_FALSE(shown("Bonus3Ruby"));
    }

    // Later closes it and remembers nothing.
    press("RateUs/Panel/Ask/Later");
    t.advance(0.35f);
    EXPECT_FALSE(shown("RateUs"));
    EXPECT_FALSE(player().clickedRate());

    // Rate: saved in the player record; no store page opens, the popup says so.
    RateUs::current()->onShow();
    ASSERT_TRUE(shown("RateUs"));
    press("RateUs/Panel/Ask/Rate");
    EXPECT_TRUE(player().clickedRate());
    EXPECT_NE(PlayerPrefs::getString("PlayerData").find("\"clickedRate\":true"), std::string::npos);
    EXPECT_TRUE(shown("RateUs/Panel/Thanks"));
    EXPECT_EQ(text("RateUs/Panel/Thanks/Content"), RateUs::thanksText);
    press("RateUs/Panel/Thanks/OK");
    t.advance(0.35f);
    EXPECT_FALSE(shown("RateUs"));

    // Once rated only the quit dialog's rating shows it.
    RateUs::current()->onShow();
    EXPECT_FALSE(shown("RateUs"));
    RateUs::current()->onShowEveryWhere();
    EXPECT_TRUE(shown("RateUs/Panel/Ask"));
}

TEST_F(RateAndQuitTest, TheQuitDialogAsksForARatingUntilRatedThenSaysGoodbye) {
    UIController::clearQuitRequest();
    backKey();
    ASSERT_TRUE(shown("QuitGame"));
    EXPECT_EQ(text("QuitGame/Panel/Message"), "Have fun?If you like our game, please rate us");
    EXPECT_TRUE(shown("QuitGame/Panel/RateGroup"));
    EXPECT_FALSE(shown("QuitGame/Panel/QuitGroup"));

    // Rate swaps the dialog for the rating popup.
    EXPECT_TRUE(tap("QuitGame/Panel/RateGroup/Rate"));
    EXPECT_FALSE(shown("QuitGame"));
    ASSERT_TRUE(shown("RateUs"));
    press("RateUs/Panel/Ask/Rate");
    press("RateUs/Panel/Thanks/OK");
    t.advance(0.35f);

    backKey();
    ASSERT_TRUE(shown("QuitGame"));
    EXPECT_EQ(text("QuitGame/Panel/Message"), "See you again !");
    EXPECT_FALSE(shown("QuitGame/Panel/RateGroup"));
    EXPECT_TRUE(tap("QuitGame/Panel/QuitGroup/Cancel"));
    EXPECT_FALSE(shown("QuitGame"));
    EXPECT_FALSE(UIController::quitRequested());
    backKey();
    EXPECT_TRUE(tap("QuitGame/Panel/QuitGroup/Quit"));
    EXPECT_TRUE(UIController::quitRequested());
    UIController::clearQuitRequest();
}

} // namespace
