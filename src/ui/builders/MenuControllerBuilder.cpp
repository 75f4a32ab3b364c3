/*
 * Creates the UIController object and gathers everything it controls into one Parts struct.
 * Screens that already exist are taken from the menu and the screens' canvas; the popups are built
 * here, and their builders write their hidden roots into the same struct. The struct is wired
 * after the last popup, and the tutorial is built after that. The profile screen and the rating
 * popup are built along the way but get no field in the struct. A separate function adds the tip
 * line to a loading screen and needs none of this.
 */
#include "ui/builders/MenuControllerBuilder.h"

#include <string>
#include <vector>

#include "model/data/TextContent.h"
#include "platform/anim/Animator.h"
#include "platform/core/BuildOnShow.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIBuilder.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/builders/OfferPanelBuilder.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/levelmap/PrePlay.h"
#include "ui/levelmap/SelectLevel.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/SoundManager.h"
#include "ui/menucontroller/EnterYourName.h"
#include "ui/menucontroller/Profile.h"
#include "ui/menucontroller/QuitApp.h"
#include "ui/menucontroller/TipController.h"
#include "ui/menucontroller/UIController.h"
#include "ui/popups/PopupController.h"
#include "ui/popups/RateUs.h"
#include "ui/tutorial/TutorialBuilder.h"

namespace {

using TD = RectTransformData;
const Color dimmer{0, 0, 0, 0.6f};

// A hidden popup: a dimmer over the whole canvas and a framed panel centred on it; returns the panel.
RectTransform& popup(GameObject& canvas, const std::string& name, float w, float h, GameObject*& root,
                     Color shade = dimmer) {
    // The root is still active when this returns, because the callers go on adding content; each
    // of them hides it as its last step. The root parameter refers to a field of the caller's
    // parts, so that field can be used as soon as the panel is returned.
    RectTransform& r = UIBuilder::panel(canvas, name, TD::stretch());
    root = &r.gameObject();
    UIBuilder::image(r, "Dimmer", TD::stretch(), "", shade);
    RectTransform& panel = UIBuilder::panel(r, "Panel", TD::centered(w, h));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame", Color{0.15f, 0.15f, 0.2f, 1});
    return panel;
}

Button& button(RectTransform& panel, const std::string& name, const std::string& label, float cx, float cy) {
    return UIBuilder::button(panel, name, TD::centeredAt(cx, cy, 180, 60), "ui/button", label, 26);
}

void buildEnterName(GameObject& canvas, UIController::Parts& parts) {
    // The first frame a new player sees: the menu stays in full view around it, taps still held off.
    RectTransform& panel = popup(canvas, "EnterName", 600, 320, parts.enterName, Color{0, 0, 0, 0});
    UIBuilder::text(panel, "Title", TD::centeredAt(300, 50, 520, 50), "Enter your name", 32);
    EnterYourName& entry = parts.enterName->addComponent<EnterYourName>();
    InputField& field =
        UIBuilder::inputField(panel, "InputField", TD::centeredAt(300, 150, 460, 64), "", 16, 28);
    // The cast gives null if the field's placeholder is not a Text, and that null is passed on to
    // wire().
    entry.wire({.placeHolderTxt = dynamic_cast<Text*>(field.placeholder()), .inputField = &field});
    // The listener holds a plain pointer, which relies on the button being a descendant of the
    // object that carries EnterYourName.
    EnterYourName* e = &entry;
    button(panel, "OK", "OK", 300, 260).onClick.addListener([e] { e->onOK(); });
    parts.enterName->setActive(false);
}

void buildBonus3Ruby(GameObject& canvas, UIController::Parts& parts) {
    RectTransform& panel = popup(canvas, "Bonus3Ruby", 500, 280, parts.bonus3Ruby);
    UIBuilder::text(panel, "Content", TD::centeredAt(250, 50, 440, 50), TextContent::giftWatchVideo, 30);
    UIBuilder::image(panel, "RubyIcon", TD::centeredAt(200, 130, 56, 56), "icon/ruby");
    // The number shown comes from the controller's own constant, so the notice follows if the
    // bonus changes.
    UIBuilder::text(panel, "Value", TD::centeredAt(290, 130, 100, 56),
                    std::to_string(UIController::bonusRuby), 36, Color::white(), Text::Alignment::MiddleLeft);
    // A notice, not a popup of its own: it plays "Hide" before its root goes.
    panel.gameObject().addComponent<Animator>(
        std::vector<Animator::State>{{"Show", 0.25f, false}, {"Hide", 0.25f, false}});
    PopupController& notice = panel.gameObject().addComponent<PopupController>();
    // Runs each time the notice is enabled. The sound manager is looked up at that moment, and
    // without one the notice appears silently.
    notice.onEnableActions.addListener([] {
        if (SoundManager* sound = SoundManager::current()) sound->playAudio("PayRuby");
    });
    Button& noticeOk = button(panel, "OK", "OK", 250, 225);
    // Goes through disable() instead of hiding the object directly, which would cut off the "Hide"
    // state.
    noticeOk.onClick.addListener([&notice] { notice.disable(); });
    EscapeCloser::mark(noticeOk);
    parts.bonus3Ruby->setActive(false);
}

void buildQuitGame(GameObject& canvas, UIController::Parts& parts) {
    RectTransform& panel = popup(canvas, "QuitGame", 560, 280, parts.quitGame);
    QuitApp& dialog = parts.quitGame->addComponent<QuitApp>();
    QuitApp::Parts quit;
    quit.messageTxt = &UIBuilder::text(panel, "Message", TD::centeredAt(280, 90, 500, 110), "", 30);
    QuitApp* d = &dialog;
    // While not rated: Rate, Quit, Cancel; once rated: Quit, Cancel.
    RectTransform& rateGroup = UIBuilder::panel(panel, "RateGroup", TD::stretch());
    UIBuilder::button(rateGroup, "Rate", TD::centeredAt(100, 220, 160, 60), "ui/button-green", "Rate", 26)
        .onClick.addListener([d] { d->rate(); });
    UIBuilder::button(rateGroup, "Quit", TD::centeredAt(280, 220, 160, 60), "ui/button", "Quit", 26)
        .onClick.addListener([d] { d->quit(); });
    Button& rateCancel = UIBuilder::button(rateGroup, "Cancel", TD::centeredAt(460, 220, 160, 60),
                                           "ui/button-grey", "Cancel", 26);
    rateCancel.onClick.addListener([d] { d->cancel(); });
    EscapeCloser::mark(rateCancel);
    RectTransform& quitGroup = UIBuilder::panel(panel, "QuitGroup", TD::stretch());
    UIBuilder::button(quitGroup, "Quit", TD::centeredAt(170, 220, 180, 60), "ui/button", "Quit", 26)
        .onClick.addListener([d] { d->quit(); });
    Button& quitCancel = UIBuilder::button(quitGroup, "Cancel", TD::centeredAt(390, 220, 180, 60),
                                           "ui/button-grey", "Cancel", 26);
    quitCancel.onClick.addListener([d] { d->cancel(); });
    // Each group has its own Cancel, so each one is marked; marking only the first would leave the
    // dialog without a marked button once the game is rated.
    EscapeCloser::mark(quitCancel);
    quit.rateObjs = {&rateGroup.gameObject()};
    quit.quitObjs = {&quitGroup.gameObject()};
    dialog.wire(quit);
    parts.quitGame->setActive(false);
}

void fillProfile(RectTransform& frame, Profile& profile) {
    // Each row pairs its texts with the Profile::Parts member that receives the value widget, so a
    // new line on the screen needs only a new entry here and a field to point to.
    const struct {
        const char* name;
        const char* label;
        Text* Profile::Parts::*field;
    } rows[] = {
        {"Name", "Name", &Profile::Parts::nameTxt},
        {"FirstDate", "Playing since", &Profile::Parts::firstDateTxt},
        {"Level", "Level", &Profile::Parts::levelTxt},
        {"Exp", "Experience", &Profile::Parts::expTxt},
        {"HighestLevel", "Highest level passed", &Profile::Parts::highestPassLevelTxt},
        {"TotalLevel", "Levels passed", &Profile::Parts::totalLevelTxt},
        {"TotalStar", "Total stars", &Profile::Parts::totalStarTxt},
        {"TotalKill", "Monsters killed", &Profile::Parts::totalKillTxt},
        {"BestCombo", "Best combo", &Profile::Parts::bestComboTxt},
    };
    Profile::Parts parts;
    // Nine rows, 56 pixels apart, run from y = 100 to 548, and the last ends at 592 in the
    // 640-pixel frame. A tenth would end at 648, past the bottom.
    float y = 100;
    for (const auto& row : rows) {
        UIBuilder::text(frame, std::string(row.name) + "Label", TD::at(240, y, 360, 44), row.label, 28,
                        Color::white(), Text::Alignment::MiddleLeft);
        parts.*row.field = &UIBuilder::text(frame, row.name, TD::at(640, y, 400, 44), "", 28, Color::yellow(),
                                            Text::Alignment::MiddleLeft);
        y += 56;
    }
    profile.wire(parts);
}

void buildProfile(GameObject& screens, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(screens, "Profile", "Profile", menu);
    // Its rows are made on the first opening.
    BuildOnShow::add(frame.gameObject(),
                     [&frame] { fillProfile(frame, *frame.gameObject().getComponent<Profile>()); });
    frame.gameObject().addComponent<Profile>();
    GameObject* screen = &frame.gameObject();
    MainMenu* m = &menu;
    UIBuilder::button(menu, "ProfileButton", TD::at(40, 560, 220, 90), "ui/menu-button", "Profile", 30)
        .onClick.addListener([m, screen] { m->open(screen); });
}

} // namespace

void buildMenuController(GameObject& screensCanvas, GameObject& popupCanvas, MainMenu& menu) {
    GameObject& obj = SceneManager::createObject("UIController");
    UIController& ui = obj.addComponent<UIController>();
    UIController::Parts parts;
    parts.eventPop = menu.parts().eventPop;
    parts.selectLevel = menu.parts().selectLevel;
    parts.accessories = menu.parts().accessories;
    parts.upgradeItem = menu.parts().upgradeItem;
    parts.upgradeSkill = menu.parts().upgradeSkill;
    // The pre-play panel is reached through the map's wired parts, so the map screen has to be
    // built and wired before this. Without a map, or a panel in it, parts.prePlay keeps its
    // default.
    if (menu.parts().selectLevel != nullptr)
        if (SelectLevel* map = menu.parts().selectLevel->getComponent<SelectLevel>();
            map && map->parts().prePlay)
            parts.prePlay = &map->parts().prePlay->gameObject();
    // The inventory builds it under the screens' canvas; a search over every object of the menu would
    // find the same one.
    if (Transform* notice = screensCanvas.transform().find("OutOfSlotItem");
        notice != nullptr && notice->gameObject().getComponent<OutOfSlotItemPopup>() != nullptr)
        parts.outSlotItem = &notice->gameObject();

    buildProfile(screensCanvas, menu);
    OfferPanelBuilder::starterPack(popupCanvas, parts.starterPack);
    OfferPanelBuilder::upgradeOffer(popupCanvas, parts.upgradePop);
    buildEnterName(popupCanvas, parts);
    RateUs::build(popupCanvas.transform());
    buildBonus3Ruby(popupCanvas, parts);
    buildQuitGame(popupCanvas, parts);
    // The builders above fill a local struct, so a new popup that sets a field has to be built
    // before this call.
    ui.wire(parts);
    // Last: over everything the menu has built.
    buildTutorial();
}

// The position assumes a root of 1280x720: x = 140 with width 1000 centres the line, and it ends
// at y = 700.
TipController& buildLoadingTip(GameObject& loadingRoot) {
    TipController& tip = loadingRoot.addComponent<TipController>();
    tip.wire({.contentTxt = &UIBuilder::text(loadingRoot, "Tip", TD::at(140, 650, 1000, 50), "", 24)});
    return tip;
}
