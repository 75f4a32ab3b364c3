/*
 * Shows the outcome on the result panel, through pointers to widgets held in a Parts struct. build
 * creates the widgets and returns that struct, and the show methods work only on what wire has
 * stored, so with nothing wired they change nothing. showWin and showLose switch between two
 * groups that share one place, while the tallies and the level bar belong to both faces. A win
 * also starts the star animation, and the end of that animation calls back into StarAudio.
 */
#include "ui/result/ResultFigures.h"

#include <algorithm>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "play/level/GameManager.h"
#include "ui/result/StarAudio.h"

namespace {

// A part left null in Parts is skipped, so a panel that lacks some widgets can still use the show
// methods.
void setShown(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
void setText(Text* t, const std::string& s) {
    if (t) t->setText(s);
}
Color buttonColor(bool usable) {
    return usable ? Color::white() : Color::grey();
}

} // namespace

// Negative input counts as 0, and minutes are not folded into hours: 59 gives "0: 59" and 3600
// gives "60: 0".
std::string ResultFigures::numToTime(int seconds) {
    seconds = std::max(seconds, 0);
    return std::to_string(seconds / 60) + ": " + std::to_string(seconds % 60);
}

// stars indexes the table of state names, so it must not be negative or above 3.
void ResultFigures::showWin(int stars) {
    setShown(parts_.groupWin, true);
    setShown(parts_.groupLose, false);
    static const char* states[] = {"", "oneStar", "twoStar", "threeStar"};
    if (parts_.starAnimator) parts_.starAnimator->play(states[stars]);
    // The sounds are spaced to follow the stars: for three stars they come 0.4, 0.8 and 1.2 s
    // after this call. n is captured by value, so each delayed call keeps its own number.
    if (StarAudio* starAudio = parts_.starAudio)
        for (int n = 1; n <= stars; ++n)
            starAudio->invoke([audio = starAudio, n] { audio->playAudio(n); }, 0.4f * static_cast<float>(n));
}

void ResultFigures::showLose() {
    setShown(parts_.groupWin, false);
    setShown(parts_.groupLose, true);
}

// Only the tint changes here: a grey button keeps its listener and still calls the level
// controller. The price text keeps its last value when no ruby offer is left or no price is given.
void ResultFigures::showContinueOffers(bool videoLeft, bool rubyLeft, std::optional<int> rubyPrice) {
    if (parts_.btnWatchVideo) parts_.btnWatchVideo->setColor(buttonColor(videoLeft));
    if (parts_.btnRuby) parts_.btnRuby->setColor(buttonColor(rubyLeft));
    if (rubyLeft && rubyPrice) setText(parts_.txtButtonRuby, "-" + std::to_string(*rubyPrice));
}

// Both times are in seconds. The plus sign is put in front of each amount as it stands, so amounts
// are expected not to be negative.
void ResultFigures::showTallies(int timeLeft, int timeRecord, int gold, int exp, int ruby, int bonus) {
    setText(parts_.txtTime, numToTime(timeLeft));
    setText(parts_.txtGold, "+" + std::to_string(gold));
    setText(parts_.txtExp, "+" + std::to_string(exp));
    setText(parts_.txtRuby, "+" + std::to_string(ruby));
    setText(parts_.txtBonus, "+" + std::to_string(bonus));
    setText(parts_.txtRecord, numToTime(timeRecord));
}

// shownLevel is printed without any offset, so a caller that counts levels from 0 has to add the 1
// itself.
void ResultFigures::showHeroLevel(int shownLevel, float fill) {
    setText(parts_.txtLevel, std::to_string(shownLevel));
    if (parts_.levelSlider) parts_.levelSlider->setFillAmount(fill);
}

// The result is not stored in any ResultFigures: the caller passes it to wire.
ResultFigures::Parts ResultFigures::build(RectTransform& panel) {
    Parts parts;
    // Win: title and stars; the star animation's end arms the buttons.
    RectTransform& win =
        UIBuilder::panel(panel, "GroupWin", RectTransformData::centeredAt(450, 90, 900, 160));
    parts.groupWin = &win.gameObject();
    UIBuilder::text(win, "Title", RectTransformData::centeredAt(450, 30, 500, 50), "VICTORY", 44,
                    Color::yellow());
    Image& stars =
        UIBuilder::image(win, "Stars", RectTransformData::centeredAt(450, 110, 330, 100), "result/stars");
    // These names must match the ones showWin plays and the ones hooked to the end callback below.
    parts.starAnimator =
        &stars.gameObject().addComponent<Animator>(std::vector<Animator::State>{{"idle", 0.0f, false},
                                                                                {"oneStar", 1.0f, false},
                                                                                {"twoStar", 1.5f, false},
                                                                                {"threeStar", 2.0f, false}});
    parts.starAudio = &StarAudio::build(stars.gameObject());
    // Each star state needs its own callback, since a win plays just one of them. The lambda
    // copies the StarAudio pointer because parts is a local that is gone when the animation ends.
    for (const char* state : {"oneStar", "twoStar", "threeStar"})
        parts.starAnimator->setEndCallback(state, [a = parts.starAudio] { a->activeClick(); });

    // Lose: title and the two continue offers, handled by the level controller.
    RectTransform& lose =
        UIBuilder::panel(panel, "GroupLose", RectTransformData::centeredAt(450, 90, 900, 160));
    parts.groupLose = &lose.gameObject();
    UIBuilder::text(lose, "Title", RectTransformData::centeredAt(450, 30, 500, 50), "DEFEAT", 44,
                    Color::red());
    Button& video = UIBuilder::button(lose, "BtnWatchVideo", RectTransformData::centeredAt(330, 110, 220, 70),
                                      "ui/button-video", "Continue", 24);
    // The controller is looked up at the moment of the click, so the button does nothing when
    // there is no level controller.
    video.onClick.addListener([] {
        if (GameManager::current()) GameManager::current()->continues().watchVideo();
    });
    // The Image is kept rather than the Button, because showContinueOffers only needs to tint it.
    parts.btnWatchVideo = video.gameObject().getComponent<Image>();
    Button& ruby = UIBuilder::button(lose, "BtnRuby", RectTransformData::centeredAt(570, 110, 220, 70),
                                     "ui/button-ruby");
    ruby.onClick.addListener([] {
        if (GameManager::current()) GameManager::current()->continues().continueRuby();
    });
    parts.btnRuby = ruby.gameObject().getComponent<Image>();
    UIBuilder::image(ruby, "Icon", RectTransformData::anchored({0, 0.5f}, {44, 44}, {14, 0}), "icon/ruby");
    // Starts empty, as the price is only known when showContinueOffers runs.
    parts.txtButtonRuby = &UIBuilder::text(ruby, "Price", RectTransformData::stretch(60, 0, 0, 0), "", 26);
    lose.gameObject().setActive(false);

    // Results.
    auto row = [&](const char* name, const char* label, float y, const char* icon) -> Text* {
        // Only the value text is returned; the icon and the label never change after this.
        UIBuilder::image(panel, std::string(name) + "Icon", RectTransformData::centeredAt(130, y, 40, 40),
                         icon);
        UIBuilder::text(panel, std::string(name) + "Label", RectTransformData::centeredAt(240, y, 160, 40),
                        label, 24, Color::white(), Text::Alignment::MiddleLeft);
        return &UIBuilder::text(panel, name, RectTransformData::centeredAt(400, y, 160, 40), "", 26,
                                Color::white(), Text::Alignment::MiddleLeft);
    };
    // Rows are 45 px apart, from 200 to 425, and 40 px high, which leaves 5 px between them.
    parts.txtTime = row("TxtTime", "Time left", 200, "icon/clock");
    parts.txtRecord = row("TxtRecord", "Best", 245, "icon/trophy");
    parts.txtGold = row("TxtGold", "Gold", 290, "icon/gold");
    parts.txtRuby = row("TxtRuby", "Ruby", 335, "icon/ruby");
    parts.txtExp = row("TxtExp", "Exp", 380, "icon/exp");
    parts.txtBonus = row("TxtBonus", "Star bonus", 425, "icon/gold");
    UIBuilder::text(panel, "LevelLabel", RectTransformData::centeredAt(620, 200, 120, 40), "Lv", 26);
    parts.txtLevel = &UIBuilder::text(panel, "TxtLevel", RectTransformData::centeredAt(690, 200, 80, 40), "",
                                      30, Color::yellow());
    UIBuilder::image(panel, "LevelBar", RectTransformData::centeredAt(700, 245, 300, 24), "",
                     Color{0.2f, 0.2f, 0.2f, 1});
    // Sits on the same centre as the bar but 4 px smaller each way, which leaves a 2 px dark edge
    // around the fill.
    parts.levelSlider = &UIBuilder::image(
        panel, "LevelFill", RectTransformData::centeredAt(700, 245, 296, 20), "", Color::cyan());
    return parts;
}
