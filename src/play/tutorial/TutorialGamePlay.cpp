/*
 * Leads the player through the tutorial pages, worded for the device last used, and then starts
 * the level's clock. Taps and keys both end in touchToContinue(), which moves count_ on and calls
 * showPage(); past the last page skip() asks whether the player is ready, and ready() closes the
 * overlay. Each page raises the drawing order of the controls it describes and lowers those of the
 * page before. update() watches for a change of device and rewords the open page.
 */
#include "play/tutorial/TutorialGamePlay.h"

#include <algorithm>

#include "model/data/Notices.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/UIBuilder.h"
#include "play/level/Timer.h"
#include "play/tutorial/TutorialHand.h"

// The touch wording, indexed by page; the keyboard and pad take their first and last pages from it
// too. std::array fills missing entries with empty strings without an error, so raising lastPage
// calls for a new entry here, in the pad's list and in pageStates().
const std::array<std::string, TutorialGamePlay::lastPage + 1>& TutorialGamePlay::pageTexts() {
    static const std::array<std::string, lastPage + 1> texts{
        "First, I will show you how to fight.",
        "You can use it to move, just drag left or right.",
        "The attack button to hit the enemy.",
        "The jump button to attack the enemy on air.",
        "These skills buttons with powerful attacks.",
        "You can summon the dragon to support.",
        "The power-up raises your attack by 30% and your defense by 50% for 15 seconds.",
        "Now go ahead and defeat all the enemies.",
    };
    return texts;
}

namespace {

// "the Up arrow" for an arrow key, the key's name for the others.
std::string keyPhrase(const std::string& key) {
    if (key == "Left" || key == "Right" || key == "Up" || key == "Down") return "the " + key + " arrow";
    return key;
}

// The keyboard's page, with the keys the player bound.
std::string keyPage(int page) {
    const KeyBindings& b = KeyBindings::shared();
    const std::string& left = b.keyOf("moveLeft");
    const std::string& right = b.keyOf("moveRight");
    switch (page) {
    case 1:
        // Only this exact pair gets the joined wording. With A and Right bound, the line below
        // gives "Use A and the Right arrow to move."
        if (left == "Left" && right == "Right") return "Use the Left and Right arrow keys to move.";
        return "Use " + keyPhrase(left) + " and " + keyPhrase(right) + " to move.";
    case 2:
        return "Press " + keyPhrase(b.keyOf("attack")) + " to hit the enemy.";
    case 3:
        return "Press " + keyPhrase(b.keyOf("jump")) + " to jump and attack the enemy on air.";
    case 4:
        return "Keys " + b.keyOf("skill1") + ", " + b.keyOf("skill2") + " and " + b.keyOf("skill3") +
               " use the skills with powerful attacks.";
    case 5:
        return "Press " + keyPhrase(b.keyOf("skill4")) + " to summon the dragon to support.";
    case 6:
        return "Press " + keyPhrase(b.keyOf("skill5")) +
               " for the power-up: your attack rises by 30% and your defense by 50% for 15 seconds.";
    default:
        // Pages 0 and 7 name no control.
        return TutorialGamePlay::pageTexts()[static_cast<std::size_t>(
            std::clamp(page, 0, TutorialGamePlay::lastPage))];
    }
}

} // namespace

std::string TutorialGamePlay::pageText(int page, InputDevice device) {
    static const std::array<std::string, lastPage + 1> pad{
        pageTexts()[0],
        "Use the left stick or the D-pad to move.",
        "Press X to hit the enemy.",
        "Press A to jump and attack the enemy on air.",
        "LB, RB and Y use the skills with powerful attacks.",
        "Press B to summon the dragon to support.",
        "Press RT for the power-up: your attack rises by 30% and your defense by 50% for 15 seconds.",
        pageTexts()[7],
    };
    // A page out of range shows the nearest one: -1 gives page 0 and 9 gives page 7.
    const int shown = std::clamp(page, 0, lastPage);
    if (device == InputDevice::Keyboard) return keyPage(shown);
    return device == InputDevice::Pad ? pad[static_cast<std::size_t>(shown)]
                                      : pageTexts()[static_cast<std::size_t>(shown)];
}

const char* TutorialGamePlay::continueText(InputDevice device) {
    switch (device) {
    case InputDevice::Keyboard:
        return "Press Enter to continue";
    case InputDevice::Pad:
        return "Press A to continue";
    // Any device other than keyboard and pad gets the touch wording, as in pageText().
    default:
        return "Tap to continue";
    }
}

void TutorialGamePlay::update() {
    // A player who picks up another device in the middle of a page sees its wording at once,
    // without turning the page.
    if (Input::lastDevice() != device_) showTexts();
    // The keys are joined into one flag so that two pressed in the same frame turn one page.
    // UpArrow counts only while a pad is the last device, where the hint asks for A; with the
    // keyboard it leaves the page alone.
    const bool next = Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::Space) ||
                      (Input::lastDevice() == InputDevice::Pad && Input::getKeyDown(KeyCode::UpArrow));
    if (next) touchToContinue();
}

void TutorialGamePlay::showTexts() {
    device_ = Input::lastDevice();
    // Once count_ is past the last page the content stays as it is and only the hint is reworded.
    if (parts_.txtContent && count_ <= lastPage) parts_.txtContent->setText(pageText(count_, device_));
    if (parts_.tapHint) parts_.tapHint->setText(continueText(device_));
}

// Animator states by page; each name must match one given to the Animator in build().
const std::array<std::string, TutorialGamePlay::lastPage + 1>& TutorialGamePlay::pageStates() {
    static const std::array<std::string, lastPage + 1> states{"tutorialGP", "ttgp1", "ttgp2", "ttgp3",
                                                              "ttgp4",      "ttgp5", "ttgp6", "ttgp7"};
    return states;
}

void TutorialGamePlay::start() {
    tutorial();
}

void TutorialGamePlay::tutorial() {
    count_ = 0;
    showPage(0);
    // The hand waits until ready() shows it, after the pages are done.
    if (parts_.handGamePlay) parts_.handGamePlay->setActive(false);
}

// A control that was not wired is passed over, so the pages still run without it.
void TutorialGamePlay::setOrder(Canvas* layer, int order) {
    if (layer) layer->setSortingOrder(order);
}

// Pages must be shown one after another, because each lowers only what the page before it raised:
// going from 2 straight to 5 would leave the attack button lifted. The page must lie within 0 to
// lastPage, since it indexes the states unchecked.
void TutorialGamePlay::showPage(int page) {
    if (parts_._animator) parts_._animator->play(pageStates()[static_cast<std::size_t>(page)]);
    if (parts_.txtContent) parts_.txtContent->setText(pageText(page, Input::lastDevice()));
    if (parts_.tapHint) parts_.tapHint->setText(continueText(Input::lastDevice()));
    // Remembering the device here keeps update() from setting the same texts again on the next
    // frame.
    device_ = Input::lastDevice();
    switch (page) {
    case 1:
        setOrder(parts_.joystick, liftedOrder);
        break;
    case 2:
        setOrder(parts_.joystick, restingOrder);
        setOrder(parts_.btnAtt, liftedOrder);
        break;
    case 3:
        setOrder(parts_.btnAtt, restingOrder);
        setOrder(parts_.btnJump, liftedOrder);
        break;
    case 4:
        setOrder(parts_.btnJump, restingOrder);
        for (Canvas* c : {parts_.btnSkill1, parts_.btnSkill2, parts_.btnSkill3})
            setOrder(c, liftedOrder);
        break;
    case 5:
        for (Canvas* c : {parts_.btnSkill1, parts_.btnSkill2, parts_.btnSkill3})
            setOrder(c, restingOrder);
        setOrder(parts_.btnDragon, liftedOrder);
        break;
    case 6:
        setOrder(parts_.btnDragon, restingOrder);
        setOrder(parts_.btnPowerUp, liftedOrder);
        break;
    case 7:
        setOrder(parts_.btnPowerUp, restingOrder);
        break;
    default:
        break;
    }
}

void TutorialGamePlay::touchToContinue() {
    // After the last page the question stays open; more taps must not ask again.
    if (count_ > lastPage) return;
    // The tap on page 7 makes count_ 8, which is past lastPage and leads to skip(); the check
    // above then turns later taps away.
    count_ += 1;
    if (count_ <= lastPage)
        showPage(count_);
    else
        skip();
}

void TutorialGamePlay::skip() {
    // The answer may come after this object is gone, so the callback holds a handle and does
    // nothing if it finds no object.
    Handle<TutorialGamePlay> self(this);
    const bool shown = Notices::post({readyText, "", "", [self] {
                                          if (TutorialGamePlay* t = self.get()) t->ready();
                                      }});
    // If the question could not be posted nobody would answer it, so the level goes on at once
    // instead of waiting behind the overlay.
    if (!shown) ready();
}

void TutorialGamePlay::ready() {
    gameObject().setActive(false);
    if (parts_.handGamePlay) parts_.handGamePlay->setActive(true);
    // The countdown starts here, so time spent reading the pages is not taken from the player; a
    // level without a timer simply goes on.
    if (Timer::current()) Timer::current()->startTimeCountDown();
}

GameObject& TutorialGamePlay::build(Transform& canvas) {
    RectTransform& root =
        UIBuilder::panel(canvas.gameObject(), "TutorialGroup", RectTransformData::stretch());
    TutorialGamePlay& t = root.gameObject().addComponent<TutorialGamePlay>();
    TutorialGamePlay::Parts parts;
    parts._animator =
        &root.gameObject().addComponent<Animator>(std::vector<Animator::State>{{"tutorialGP", 0.5f, true},
                                                                               {"ttgp1", 0.5f, true},
                                                                               {"ttgp2", 0.5f, true},
                                                                               {"ttgp3", 0.5f, true},
                                                                               {"ttgp4", 0.5f, true},
                                                                               {"ttgp5", 0.5f, true},
                                                                               {"ttgp6", 0.5f, true},
                                                                               {"ttgp7", 0.5f, true}});
    // The whole overlay is the tap that turns the page.
    Button& tap = UIBuilder::button(root, "Tap", RectTransformData::stretch(), "");
    // Black at 55 percent opacity dims the level but leaves it visible behind the text.
    tap.gameObject().getComponent<Image>()->setColor(Color{0, 0, 0, 0.55f});
    tap.onClick.addListener([h = Handle<TutorialGamePlay>(&t)] {
        if (TutorialGamePlay* g = h.get()) g->touchToContinue();
    });
    RectTransform& bubble =
        UIBuilder::panel(root, "Bubble", RectTransformData::anchored({0.5f, 0}, {900, 140}, {0, 60}));
    // The frame and the guide lie over the tap button, and as raycast targets they would swallow
    // taps meant for it.
    UIBuilder::image(bubble, "Frame", RectTransformData::stretch(), "ui/bubble").setRaycastTarget(false);
    UIBuilder::image(bubble, "Guide", RectTransformData::anchored({0, 0.5f}, {120, 120}, {10, 0}),
                     "tutorial/guide")
        .setRaycastTarget(false);
    // The text starts empty because showPage() fills it for the device in use.
    parts.txtContent =
        &UIBuilder::text(bubble, "TxtContent", RectTransformData::stretch(140, 10, 20, 10), "", 28);
    parts.tapHint =
        &UIBuilder::text(root, "TapHint", RectTransformData::anchored({0.5f, 0}, {400, 30}, {0, 205}),
                         "Tap to continue", 20, Color::grey());
    // The overlay is handed back inactive, for the caller to show through the returned object.
    root.gameObject().setActive(false);
    // Beside the overlay, not under it: it shows when the overlay goes.
    parts.handGamePlay = &TutorialHand::build(canvas.gameObject()).gameObject();
    t.wire(parts);
    return root.gameObject();
}
