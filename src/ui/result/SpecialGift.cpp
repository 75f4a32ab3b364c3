/*
 * Offers the gold and rubies of a finished level a second time in exchange for a rewarded video.
 * build lays out the hidden popup and wires it to its GameResult; enabling it resets the reloads
 * and reads the amounts from that result's run. watch asks for the video, and its two callbacks
 * end in watchVideoSuccess, which pays and closes, or watchVideoFail, which leaves the gift open
 * for another try. paid_ is the state that bars a second payment. showHint stands apart: it is
 * static, touches no gift and only needs the current notification popup.
 */
#include "ui/result/SpecialGift.h"

#include <string>

#include "model/ads/AdsController.h"
#include "model/ads/MyAdsManager.h"
#include "model/data/TextContent.h"
#include "model/holder/DataHolder.h"
#include "model/items/CustomInt.h"
#include "model/progression/PlayerData.h"
#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Time.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "play/run/LevelRun.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/result/GameResult.h"

namespace {
void notice(const char* text) {
    if (NotificationPopup* popup = NotificationPopup::current()) popup->onShow(text);
}
} // namespace

void SpecialGift::onEnable() {
    numReload_ = reloads;
    takeAmounts();
}

// Keeps the last amounts when there is no result, then writes the labels that exist. The numbers
// shown are the same rdGold_ and rdRuby_ that watchVideoSuccess pays, so label and payment cannot
// part.
void SpecialGift::takeAmounts() {
    if (gameResult_ != nullptr) {
        rdGold_ = gameResult_->run().earnedCoin();
        rdRuby_ = gameResult_->run().earnedRuby();
    }
    if (parts_.txtGold != nullptr) parts_.txtGold->setText("+" + CustomInt::toString(rdGold_));
    if (parts_.txtRuby != nullptr) parts_.txtRuby->setText("+" + CustomInt::toString(rdRuby_));
    if (parts_.txtReload != nullptr)
        parts_.txtReload->setText(std::to_string(numReload_) + "/" + std::to_string(reloads));
}

void SpecialGift::playClick() {
    AudioSource* click = parts_.audioClick;
    // The volume is read at every click, so a setting changed since the last one counts.
    if (click == nullptr || AudioSettings::sound() <= 0.0f) return;
    click->setVolume(AudioSettings::sound());
    click->play();
}

void SpecialGift::reload() {
    playClick();
    // With reloads at 2, two presses take the label from 2/2 to 1/2 and 0/2; a third only clicks.
    // A reload reads the run's totals again, it rolls nothing.
    if (numReload_ <= 0) return;
    numReload_ -= 1;
    takeAmounts();
}

void SpecialGift::watch() {
    playClick();
    if (paid_) return;
    if (MyAdsManager* manager = MyAdsManager::current()) manager->setTypeAds(TypeAds::Adnum1);
    AdsController& ads =
        AdsController::current() != nullptr ? *AdsController::current() : AdsController::build();
    // The answer may come after the popup is gone. The handle yields null then, where a captured
    // this would dangle.
    Handle<SpecialGift> self(this);
    ads.showRewardVideo(
        [self] {
            if (SpecialGift* g = self.get()) g->watchVideoSuccess();
        },
        [self] {
            if (SpecialGift* g = self.get()) g->watchVideoFail();
        });
}

void SpecialGift::watchVideoSuccess() {
    // A reward that arrives twice, or after the gift was used, pays nothing.
    if (paid_) return;
    // Set before paying, and onEnable does not clear it, so neither a repeated callback nor a
    // reopened popup pays again.
    paid_ = true;
    notice(TextContent::getRewardSuccess);
    DataHolder* holder = DataHolder::current();
    if (holder != nullptr && holder->playerData() != nullptr) {
        // Lives to the end of this block, so both additions fall within one transaction.
        PrefsTransaction pay;
        holder->playerData()->addGold(rdGold_);
        holder->playerData()->addRuby(rdRuby_);
    }
    gameObject().setActive(false);
    if (gameResult_ != nullptr) gameResult_->navigation().takeGift();
}

void SpecialGift::watchVideoFail() {
    notice(TextContent::videoNotReady);
}

GameObject& SpecialGift::build(RectTransform& popup, AudioSource* audioClick, GameResult& owner) {
    RectTransform& root = UIBuilder::panel(popup, "GiftGroup", RectTransformData::stretch());
    UIBuilder::image(root, "Dimmer", RectTransformData::stretch(), "", Color{0, 0, 0, 0.55f});
    RectTransform& panel = UIBuilder::panel(root, "Panel", RectTransformData::centered(600, 400));
    UIBuilder::image(panel, "Frame", RectTransformData::stretch(), "ui/popup-frame",
                     Color{0.16f, 0.17f, 0.24f, 1});
    SpecialGift& gift = root.gameObject().addComponent<SpecialGift>();
    Parts parts;
    parts.audioClick = audioClick;
    UIBuilder::text(panel, "Title", RectTransformData::at(0, 18, 600, 50), "Special gift", 36,
                    Color{1, 0.85f, 0.35f, 1});
    UIBuilder::text(panel, "Offer", RectTransformData::at(30, 72, 540, 60),
                    "Watch a video and get this level's gold and rubies once more!", 22,
                    Color{0.8f, 0.82f, 0.9f, 1});
    UIBuilder::image(panel, "GoldIcon", RectTransformData::at(110, 150, 64, 64), "icon/gold");
    parts.txtGold = &UIBuilder::text(panel, "TxtGold", RectTransformData::at(180, 150, 130, 64), "", 34,
                                     Color::white(), Text::Alignment::MiddleLeft);
    UIBuilder::image(panel, "RubyIcon", RectTransformData::at(330, 150, 64, 64), "icon/ruby");
    parts.txtRuby = &UIBuilder::text(panel, "TxtRuby", RectTransformData::at(400, 150, 130, 64), "", 34,
                                     Color::white(), Text::Alignment::MiddleLeft);
    parts.btnReload = &UIBuilder::button(panel, "Reload", RectTransformData::at(60, 260, 170, 64),
                                         "ui/button", "Reload", 26);
    parts.txtReload = &UIBuilder::text(panel, "TxtReload", RectTransformData::at(60, 326, 170, 34), "", 22,
                                       Color{0.8f, 0.82f, 0.9f, 1});
    parts.btnWatch = &UIBuilder::button(panel, "Watch", RectTransformData::at(290, 260, 250, 64),
                                        "ui/button-video", "Watch video", 28);
    Button& close = UIBuilder::button(
        panel, "Close", RectTransformData::anchored({1, 0}, {56, 56}, {-10, 10}), "ui/button-close", "X", 28);
    close.onClick.addListener([g = &root.gameObject()] { g->setActive(false); });
    EscapeCloser::mark(close);
    // The buttons sit under the same root that carries the gift, so the reference holds for as
    // long as they can be pressed.
    parts.btnReload->onClick.addListener([&gift] { gift.reload(); });
    parts.btnWatch->onClick.addListener([&gift] { gift.watch(); });
    gift.wire(parts, &owner);
    root.gameObject().setActive(false);
    return root.gameObject();
}

void SpecialGift::showHint() {
    NotificationPopup* popup = NotificationPopup::current();
    // A popup already up is left alone. A second hint would read the time scale as 0 while the
    // first holds the level, and its callback would put back 0 instead of, say, 1.
    if (popup == nullptr || popup->isShowing()) return;
    int gold = 0;
    int ruby = 0;
    if (GameResult* result = GameResult::current()) {
        gold = result->run().earnedCoin();
        ruby = result->run().earnedRuby();
    }
    const float scale = Time::timeScale();
    Time::setTimeScale(0.0f);
    popup->onShow(
        "Special gift: finish the level, then press Gift and watch a video to get its gold and rubies "
        "once more. So far: " +
            CustomInt::toString(gold) + " gold, " + CustomInt::toString(ruby) + " ruby.",
        [scale] { Time::setTimeScale(scale); });
}
