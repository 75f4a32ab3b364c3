/*
 * Chooses the menu tour that is due and runs it step by step. The start routine picks the type,
 * waits for a new player's name, and lets doStep() show the first step whose objects are in the
 * scene. showStep() raises the control above the dimming panel and listens to a button; its press
 * leads through nextStep() to undoStep() and on to the next step. Whatever a step changes on the
 * control is remembered in lifted_, so each step must be undone before another is shown. A
 * finished or skipped tour ends in endTour(), which records it as done.
 */
#include "model/data/TutorialManager.h"

#include <cmath>
#include <string>
#include <utility>

#include "model/data/NextLevelRequest.h"
#include "model/holder/DataHolder.h"
#include "model/level/TutorialData.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ScenePath.h"
#include "platform/core/Time.h"
#include "platform/core/WaitUntil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/menucontroller/UIController.h"

Current<TutorialManager> TutorialManager::current_;

namespace {

const char* nameOf(TutorialManager::Type type) {
    using T = TutorialManager::Type;
    switch (type) {
    case T::START:
        return "START";
    case T::UPGRADE:
        return "UPGRADE";
    case T::SKILL:
        return "SKILL";
    case T::ACCESSORIES:
        return "ACESSORIES";
    case T::SHOP_EVENT:
        return "SHOP_EVENT";
    case T::MISSION_VIDGIFT:
        return "MISSION_VIDGIFT";
    case T::EVENT:
        return "EVENT";
    case T::NONE:
        break;
    }
    return "NONE";
}

// The value is not checked here; callers compare it with the size of steps_.
size_t slot(TutorialManager::Type type) {
    return static_cast<size_t>(type);
}

// The hand's box and where its fingertip lies in it (fractions), as the front-end draws "ui/tour-hand".
constexpr float handWidth = 64.0f;
constexpr float handHeight = 84.0f;
// Puts the tip 19.2 right of and 3.36 below the box's corner.
constexpr float tipX = 0.3f;
constexpr float tipY = 0.04f;

} // namespace

// The first pending entry wins, in the order tested here. The skill tour also needs a level above
// 1 and is passed over until then: with entries 0 to 2 done and 3 and 4 pending, level 1 gives
// ACCESSORIES and level 2 gives SKILL.
TutorialManager::Type TutorialManager::pendingType(const TutorialData& data, int playerLevel) {
    // An entry missing from a damaged record counts as done: it could never be marked, so the tour would
    // come back at every visit.
    const auto pending = [&data](size_t i) {
        return i < data.tutorials.size() && data.tutorials[i].status == 0;
    };
    if (pending(0)) return Type::START;
    if (pending(1)) return Type::SHOP_EVENT;
    if (pending(2)) return Type::UPGRADE;
    if (!pending(3) || playerLevel <= 1) {
        if (pending(4)) return Type::ACCESSORIES;
        if (pending(5)) return Type::MISSION_VIDGIFT;
        return Type::NONE;
    }
    return Type::SKILL;
}

void TutorialManager::wire(const Parts& parts) {
    parts_ = parts;
    // Each call adds another listener, so wire() should run once per button.
    if (parts_.btnSkip) parts_.btnSkip->onClick.addListener([this] { skip(); });
}

// The source itself calls setSteps(). std::exchange empties stepsSource_ before the call, so those
// inner calls find no source and do not recurse.
void TutorialManager::setSteps(Type type, std::vector<Step> steps) {
    // Steps set by hand win over the authored ones still to be read.
    if (stepsSource_) std::exchange(stepsSource_, nullptr)(*this);
    if (slot(type) < steps_.size()) steps_[slot(type)] = std::move(steps);
}

const std::vector<TutorialManager::Step>& TutorialManager::stepsOf(Type type) {
    // Once: a source that fails is not asked again, as a read at build time would not have been.
    if (stepsSource_) std::exchange(stepsSource_, nullptr)(*this);
    // A type outside the table falls back to the first list. The result is a reference that a
    // running tour keeps using, so replacing that list changes the tour under way.
    return steps_[slot(type) < steps_.size() ? slot(type) : 0];
}

void TutorialManager::onDestroy() {
    // Leaving the menu mid-tour must not keep the skill tree locked in the next scene.
    if (current_.get() == this && tutorialing_) tutorialing_ = false;
    // Comes last, because the test above needs current_ to be still set.
    current_.clear(this);
}

void TutorialManager::start() {
    startRoutine(menuStart());
}

Routine TutorialManager::menuStart() {
    // With a level already requested no tour begins, and nothing has been changed yet.
    if (NextLevelRequest::requested()) co_return;
    setType();
    DataHolder* holder = DataHolder::current();
    PlayerData* player = holder ? holder->playerData() : nullptr;
    // Waits for two things: the name is filled in and the entry panel is closed, where a panel
    // that does not exist counts as closed. The condition holds the raw player pointer, which must
    // stay valid for the whole wait.
    if (player && player->name().empty()) {
        co_await WaitUntil{[player] {
            UIController* ui = UIController::current();
            GameObject* entry = ui ? ui->parts().enterName : nullptr;
            return !player->name().empty() && (entry == nullptr || !entry->activeSelf());
        }};
    }
    if (currentType_ != Type::NONE) {
        currentSteps_ = &stepsOf(currentType_);
        curStepID_ = 0;
        tutorialing_ = true;
        Log::info(std::string("tour ") + nameOf(currentType_) + " starts");
        doStep();
    } else {
        tutorialing_ = false;
    }
}

// currentType_ is left alone when nothing is pending or no record is loaded. Without a player the
// level counts as 0, which holds back the skill tour.
void TutorialManager::setType() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->tutorialData()) return;
    const int level = holder->playerData() ? holder->playerData()->level() : 0;
    const Type pending = pendingType(*holder->tutorialData(), level);
    if (pending != Type::NONE) currentType_ = pending;
}

// Stops at the first step that can be shown and is entered again from nextStep(). If the second of
// three steps lacks its control, a press in the first moves curStepID_ from 0 to 1, then straight
// to 2. A tour with no step left, or none at all, ends at once and is recorded as done.
void TutorialManager::doStep() {
    while (currentSteps_ && curStepID_ < static_cast<int>(currentSteps_->size())) {
        if (showStep((*currentSteps_)[static_cast<size_t>(curStepID_)])) return;
        ++curStepID_;
    }
    endTour();
}

// Both lookups come before any change to the screen, so a step that returns false leaves nothing
// to undo.
bool TutorialManager::showStep(const Step& step) {
    const std::string where =
        std::string("tour ") + nameOf(currentType_) + " step " + std::to_string(curStepID_ + 1) + ": ";
    GameObject* target = ScenePath::find(step.highlightObj);
    if (target == nullptr) {
        Log::info(where + "no " + step.highlightObj + " in the scene; passed over");
        return false;
    }
    Button* button = parts_.btnNext;
    if (!step.button.empty()) {
        GameObject* obj = ScenePath::find(step.button);
        button = obj ? obj->getComponent<Button>() : nullptr;
        if (button == nullptr) {
            Log::info(where + "no button " + step.button + " in the scene; passed over");
            return false;
        }
    }

    if (parts_.canvasTutorial) parts_.canvasTutorial->setActive(true);
    if (parts_.messageTxt) parts_.messageTxt->setText(step.content);
    if (RectTransform* bubble = parts_.messageObj) {
        bubble->setAnchoredPosition({step.messagePos[0], step.messagePos[1]});
        bubble->transform().setLocalScale({step.scale[0], step.scale[1], 1});
    }
    const bool ownNext = step.button.empty();
    if (parts_.btnNext) parts_.btnNext->gameObject().setActive(ownNext);
    // The text takes the whole bubble unless the bubble's Next needs its bottom.
    if (parts_.messageTxt && parts_.messageObj) {
        // In a bubble of 560 by 150 the text is 508 wide, and 84 high with Next shown or 130
        // without.
        const Vec2 size = parts_.messageObj->sizeDelta();
        parts_.messageTxt->gameObject().getComponent<RectTransform>()->setLayout(
            RectTransformData::at(26, 10, size.x - 52, size.y - (ownNext ? 66 : 20)));
    }

    // The control comes in front of the dimming panel on its own canvas, where presses reach it.
    lifted_.obj = target;
    lifted_.canvas = target->getComponent<Canvas>();
    if (lifted_.canvas == nullptr) {
        lifted_.canvas = &target->addComponent<Canvas>();
        lifted_.canvasAdded = true;
    } else {
        // The control's own sorting has to be read before the lines below overwrite it; undoStep()
        // puts it back.
        lifted_.overrideSorting = lifted_.canvas->overrideSorting();
        lifted_.layer = lifted_.canvas->sortingLayer();
        lifted_.order = lifted_.canvas->sortingOrder();
    }
    lifted_.canvas->setOverrideSorting(true);
    lifted_.canvas->setSortingLayer(tutorialLayer);
    lifted_.canvas->setSortingOrder(liftedOrder);
    if (parts_.tutPanel) parts_.tutPanel->setActive(true);

    lifted_.button = button;
    // Added beside the control's own listeners, so the press still does its usual work. nextStep()
    // removes this listener while onClick is running, which onClick has to tolerate.
    lifted_.onBtnClick = button->onClick.addListener([this] { nextStep(); });
    lifted_.cachedButtonStatus = button->interactable();
    // A disabled control could not be pressed and would hold up the tour; the earlier state was
    // saved just above.
    button->setInteractable(true);

    // One negative coordinate is enough to choose the automatic place; zero is a real position.
    if (step.fingerPos[0] >= 0 && step.fingerPos[1] >= 0) {
        fingerTip_ = step.fingerPos;
    } else {
        // On the control's lower right, where a finger pressing it would rest.
        const Rect r = RectTransform::rectOf(*target);
        // A control at 100, 200 of size 200 by 60 gets the tip at 236, 237.2.
        fingerTip_ = {r.x + r.width * 0.68f, r.y + r.height * 0.62f};
    }
    // The hand starts at rest and is placed at once, so it is not seen at the last step's control.
    bob_ = 0.0f;
    placeFinger();
    return true;
}

void TutorialManager::undoStep() {
    if (lifted_.canvas) {
        if (lifted_.canvasAdded) {
            // Left in place as part of its parent canvas again.
            lifted_.canvas->setOverrideSorting(false);
            lifted_.canvas->setSortingLayer(0);
            lifted_.canvas->setSortingOrder(0);
        } else {
            lifted_.canvas->setOverrideSorting(lifted_.overrideSorting);
            lifted_.canvas->setSortingLayer(lifted_.layer);
            lifted_.canvas->setSortingOrder(lifted_.order);
        }
    }
    if (parts_.tutPanel) parts_.tutPanel->setActive(false);
    if (lifted_.button) {
        lifted_.button->onClick.removeListener(lifted_.onBtnClick);
        lifted_.button->setInteractable(lifted_.cachedButtonStatus);
    }
    // Clearing the record lets a second call find nothing to restore, as happens when skip() is
    // followed by endTour(), and it also stops update() from moving the hand.
    lifted_ = {};
}

void TutorialManager::nextStep() {
    if (!tutorialing_) return;
    // Must come before the next step is shown: if that step used the same control, its raised
    // sorting would be saved as the original.
    undoStep();
    ++curStepID_;
    doStep();
}

void TutorialManager::skip() {
    if (!tutorialing_) return;
    Log::info(std::string("tour ") + nameOf(currentType_) + " skipped at step " +
              std::to_string(curStepID_ + 1));
    undoStep();
    // A skipped tour is thus recorded as done, just like a finished one.
    endTour();
}

void TutorialManager::endTour() {
    undoStep();
    if (parts_.canvasTutorial) parts_.canvasTutorial->setActive(false);
    tutorialing_ = false;
    const Type done = currentType_;
    if (done == Type::NONE) return;
    DataHolder* holder = DataHolder::current();
    // pendingType() offers only entries whose status is 0, so a 1 keeps the tour from returning.
    if (holder && holder->tutorialData()) holder->tutorialData()->setTutorial(static_cast<int>(done), 1);
    UIController* ui = UIController::current();
    if (ui == nullptr) return;
    if (done == Type::UPGRADE) ui->showStarterPackAfterTut();
    ui->checkRate();
}

void TutorialManager::update() {
    if (!lifted_.obj) return;
    // Unscaled time keeps the hand moving while game time is slowed or stopped.
    bob_ += Time::unscaledDeltaTime();
    placeFinger();
}

void TutorialManager::placeFinger() {
    RectTransform* finger = parts_.finger;
    if (finger == nullptr) return;
    // Taps towards the control about once a second, along the hand's slant.
    const float push = 6.0f * (1.0f - std::cos(bob_ * 6.2831853f));
    // push runs from 0 to 12 and back. For a tip at 236, 237.2 the box rests at 216.8, 233.84 and
    // half a second later stands at 222.8, 245.84.
    const float x = fingerTip_[0] - handWidth * tipX + push * 0.5f;
    const float y = fingerTip_[1] - handHeight * tipY + push;
    finger->setLayout(RectTransformData::at(x, y, handWidth, handHeight));
}
