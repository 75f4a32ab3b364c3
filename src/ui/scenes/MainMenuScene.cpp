/*
 * Builds the main menu scene in code, as four root canvases: the menu itself, the screens it
 * opens, the top bar and the popups. The MainMenu component is created early, because the screen
 * builders take a reference to it, and it is wired once its buttons and screens exist. Helpers in
 * the unnamed namespace make the repeated pieces: sounds, badges, buttons and counters. Positions
 * are in a layout 1280 units wide with y growing downwards.
 */
#include "ui/scenes/MainMenuScene.h"

#include "ui/builders/InventoryScreenBuilder.h"
#include "ui/builders/LevelMapScreenBuilder.h"

#include <string>
#include <vector>

#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIBuilder.h"
#include "play/counters/Counter.h"
#include "play/counters/CounterFatherHolder.h"
#include "play/counters/ListCounter.h"
#include "ui/ads/AdsMenuBuilder.h"
#include "ui/builders/EventScreenBuilder.h"
#include "ui/builders/MenuControllerBuilder.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/builders/MissionScreenBuilder.h"
#include "ui/builders/SettingScreenBuilder.h"
#include "ui/builders/ShopScreenBuilder.h"
#include "ui/builders/SkillTreeScreenBuilder.h"
#include "ui/builders/UpgradeScreenBuilder.h"
#include "ui/events/RewardListScreen.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/market/BlackMarketScreenBuilder.h"
#include "ui/menu/AccessoriesNotifier.h"
#include "ui/menu/EventNotifier.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MissionNotifier.h"
#include "ui/menu/Setting.h"
#include "ui/menu/SkillNotifier.h"
#include "ui/menu/SoundManager.h"
#include "ui/menu/TreasureNotifier.h"
#include "ui/menu/UpgradeNotifier.h"
#include "ui/menu/UpgradeUIController.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/skills/CountDownEnergyUI.h"
#include "ui/skills/SkillTreeManager.h"
#include "ui/treasure/TreasureScreenBuilder.h"

namespace {

// Drawing order of the menu's root canvases.
constexpr int menuOrder = 0;
// The screens come below the top bar, so an open screen leaves the currencies in view, while
// popups cover both. The gaps leave room for a canvas in between.
constexpr int screensOrder = 10;
constexpr int topBarOrder = 20;
constexpr int popupOrder = 100;

// Music and effects get separate audio sources under one parent, so a one-off sound does not have
// to replace the looping menu track's clip.
void buildSounds() {
    GameObject& obj = SceneManager::createObject("SoundManager");
    SoundManager& sound = obj.addComponent<SoundManager>();
    GameObject& music = SceneManager::createObject("Music", &obj);
    AudioSource& bg = music.addComponent<AudioSource>();
    bg.setClip(AudioClips::get("music/menu"));
    bg.setLoop(true);
    bg.setPlayOnAwake(true);
    GameObject& effects = SceneManager::createObject("Effects", &obj);
    sound.wire({
        .bgAudioSource = &bg,
        .audioSource = &effects.addComponent<AudioSource>(),
        .payGold = AudioClips::get("menu/pay-gold"),
        .payRuby = AudioClips::get("menu/pay-ruby"),
        .popUpOpen = AudioClips::get("menu/popup-open"),
        .payPurchaser = AudioClips::get("menu/pay-purchaser"),
        .buttonClick = AudioClips::get("menu/button-click"),
        .back = AudioClips::get("menu/back"),
        .unlock = AudioClips::get("menu/unlock"),
    });
}

// A red dot in the button's top-right corner, lit by its badge.
template <class T> T& badge(Button& button) {
    // Anchored to the button's top-right corner, so the badge stays there whatever the button's
    // size: the offset moves it 6 units right and 6 up, over the edge.
    RectTransform& holder =
        UIBuilder::panel(button, "Badge", RectTransformData::anchored({1, 0}, {30, 30}, {6, -6}));
    Image& dot =
        UIBuilder::image(holder, "RedNote", RectTransformData::stretch(), "ui/red-note", Color::red());
    // Without this the dot could take presses meant for the button under it.
    dot.setRaycastTarget(false);
    // Hidden until the notifier lights it. The notifier sits on the holder rather than on the dot,
    // so its own object stays active while the dot is off.
    dot.gameObject().setActive(false);
    T& notifier = holder.gameObject().addComponent<T>();
    notifier.wire({.redNote = &dot.gameObject()});
    return notifier;
}

// The default size suits the two side columns: at x 40 a button ends at 260, and at x 1020 it ends
// at 1240, which leaves a margin of 40 on both sides.
Button& menuButton(UIBuilder::Parent parent, const std::string& name, const std::string& label, float x,
                   float y, float w = 220, float h = 90) {
    return UIBuilder::button(parent, name, RectTransformData::at(x, y, w, h), "ui/menu-button", label, 30);
}

// Takes 175 units from x: a 40 wide icon, a gap of 5, then 130 for the text. Gold at 400 thus ends
// at 575, before the ruby icon at 600. The Counter goes on the text's object, which carries the
// plain name; the icon's name gets a suffix to keep the two apart.
Counter& counter(UIBuilder::Parent parent, const std::string& name, const std::string& icon, float x) {
    UIBuilder::image(parent, name + "Icon", RectTransformData::at(x, 20, 40, 40), icon);
    Text& text = UIBuilder::text(parent, name, RectTransformData::at(x + 45, 12, 130, 40), "", 28,
                                 Color::white(), Text::Alignment::MiddleLeft);
    return text.gameObject().addComponent<Counter>();
}

// Builds the player's name and experience on the left, the four currency counters to their right,
// then the ads part of the menu on the same canvas.
void buildTopBar() {
    Canvas& bar = UIBuilder::canvas("TopBarCanvas", topBarOrder);
    UIBuilder::image(bar, "TopBarBack", RectTransformData::at(0, 0, 1280, MenuScreenFrame::top), "ui/top-bar",
                     Color{0.05f, 0.05f, 0.08f, 1});
    ListCounter& list = bar.gameObject().addComponent<ListCounter>();

    UIBuilder::text(bar, "nameinbg", RectTransformData::at(20, 6, 330, 32), "", 26, Color::white(),
                    Text::Alignment::MiddleLeft)
        .gameObject()
        .addComponent<Counter>();
    UIBuilder::image(bar, "ExpBack", RectTransformData::at(20, 46, 250, 18), "", Color{0.3f, 0.3f, 0.3f, 1});
    // Shares the rectangle of ExpBack and is added after it, so the dark back shows only where the
    // bar does not cover it.
    Image& exp = UIBuilder::image(bar, "ExpSlider", RectTransformData::at(20, 46, 250, 18), "",
                                  Color{0.3f, 0.6f, 1, 1});
    exp.gameObject().addComponent<Counter>();
    UIBuilder::text(bar, "Exp", RectTransformData::at(280, 40, 80, 30), "", 22)
        .gameObject()
        .addComponent<Counter>();

    // Only the four currency counters are handed to the list; the name and experience counters
    // above stay out of it.
    ListCounter::Parts refreshed;
    refreshed.counter = {&counter(bar, "Gold", "icon/gold", 400), &counter(bar, "Ruby", "icon/ruby", 600),
                         &counter(bar, "Energy", "icon/energy", 800),
                         &counter(bar, "Skip", "icon/skip", 1040)};
    list.wire(refreshed);

    // The countdown to the next energy, under the energy counter; hidden while energy is full.
    RectTransform& countDown =
        UIBuilder::panel(bar, "EnergyCountDown", RectTransformData::at(845, 52, 130, 24));
    // The panel lines up with the energy text: that starts at 800 + 45 = 845 and ends at y 12 + 40
    // = 52, where this begins. The component sits on the panel and the text is its child, so the
    // text can be hidden without switching off the component's object.
    CountDownEnergyUI& energy = countDown.gameObject().addComponent<CountDownEnergyUI>();
    energy.wire({.countDownText = &UIBuilder::text(countDown, "CountDownText", RectTransformData::stretch(),
                                                   "", 20, Color::cyan(), Text::Alignment::MiddleLeft)});

    AdsMenuBuilder::build(bar);
}

} // namespace

void buildMainMenuScene(Scene&) {
    // First, so that the hub is there before any counter starts.
    SceneManager::createObject("CounterFather").addComponent<CounterFatherHolder>();
    buildSounds();

    Canvas& menuCanvas = UIBuilder::canvas("MenuCanvas", menuOrder);
    // Added before its parts exist, since the screen builders below need the reference; until
    // wire() is called it has no buttons or screens to work with.
    MainMenu& menu = menuCanvas.gameObject().addComponent<MainMenu>();
    UIBuilder::image(menuCanvas, "Background", RectTransformData::stretch(), "bg/main-menu",
                     Color{0.1f, 0.12f, 0.2f, 1});
    // The game's name and its hero between the two button columns, above Play.
    UIBuilder::text(menuCanvas, "GameTitle", RectTransformData::centeredAt(640, 150, 640, 96), "Talvorin", 76,
                    Color::yellow());
    // Spans x 510 to 770 and y 230 to 520, so it clears the Market button, which ends at x 500,
    // and the Play button, which starts at y 545.
    UIBuilder::image(menuCanvas, "Hero", RectTransformData::centeredAt(640, 375, 260, 290), "hero/avatar");

    // Collects pointers to the buttons and screens as they are built, for the single wire() call
    // below. A button or screen added to the menu has to be set here before that call.
    MainMenu::Parts parts;
    parts.btnSkills = &menuButton(menuCanvas, "SkillsButton", "Skills", 40, 120);
    badge<SkillNotifier>(*parts.btnSkills);
    parts.btnUpgrade = &menuButton(menuCanvas, "UpgradeButton", "Upgrade", 40, 230);
    badge<UpgradeNotifier>(*parts.btnUpgrade);
    parts.btnInventory = &menuButton(menuCanvas, "InventoryButton", "Inventory", 40, 340);
    badge<AccessoriesNotifier>(*parts.btnInventory);
    parts.btnTreasure = &menuButton(menuCanvas, "TreasureButton", "Treasure", 40, 450);
    badge<TreasureNotifier>(*parts.btnTreasure);
    // The right column steps by 110 like the left one but starts 10 higher, because it holds five
    // buttons: the last runs from y 550 to 640 and ends right where the ad banner's strip begins.
    parts.btnMissions = &menuButton(menuCanvas, "MissionsButton", "Missions", 1020, 110);
    // Counts the claimable achievements too.
    badge<MissionNotifier>(*parts.btnMissions);
    parts.btnAchievements = &menuButton(menuCanvas, "AchievementsButton", "Achievements", 1020, 220);
    parts.btnShop = &menuButton(menuCanvas, "ShopButton", "Shop", 1020, 330);
    parts.btnEvents = &menuButton(menuCanvas, "EventsButton", "Events", 1020, 440);
    badge<EventNotifier>(*parts.btnEvents);
    parts.btnSettings = &menuButton(menuCanvas, "SettingsButton", "Settings", 1020, 550);
    // Clear of the ad banner's strip along the bottom (from y 640) and of Market beside it.
    parts.btnPlay = &menuButton(menuCanvas, "PlayButton", "Play", 490, 545, 300, 90);
    // Fits between its neighbours: it starts 20 right of the left column and ends at y 540, 5
    // above Play, whose x range it overlaps by 10.
    parts.btnMarket = &menuButton(menuCanvas, "MarketButton", "Market", 280, 450);

    Canvas& screens = UIBuilder::canvas("ScreensCanvas", screensOrder);
    parts.upgradeSkill = &SkillTreeScreenBuilder::build(screens, menu).gameObject();
    parts.upgradeItem = &UpgradeScreenBuilder::build(screens, menu).gameObject();
    parts.missions = &MissionScreenBuilder::buildMissions(screens, menu).gameObject();
    parts.achievements = &MissionScreenBuilder::buildAchievements(screens, menu).gameObject();
    parts.setting = &SettingScreenBuilder::build(screens, menu).gameObject();
    parts.eventPop = &EventScreenBuilder::build(screens, menu).gameObject();
    parts.accessories = &buildInventoryScreen(screens.gameObject());
    parts.selectLevel = &buildLevelMapScreen(screens.gameObject());
    // The treasure screen is given the AccessoriesManager found on the inventory screen, so the
    // inventory has to be built first.
    parts.treasure =
        &buildTreasureScreen(screens, menu, parts.accessories->getComponent<AccessoriesManager>());
    parts.market = &buildBlackMarketScreen(screens, menu);
    parts.shop = &ShopScreenBuilder::build(screens, menu).gameObject();
    menu.wire(parts);

    buildTopBar();

    Canvas& popups = UIBuilder::canvas("PopupCanvas", popupOrder);
    NotificationPopup::build(popups.transform());
    // Comes after the screens, the popups and the wiring of the menu, as it is handed all three.
    buildMenuController(screens.gameObject(), popups.gameObject(), menu);

    // The level map's video bonus goes through these, as in a level.
    AdsController::build();
    AdsManager::build();
}
