/*
 * Plays the shared open and close animations and the click sound. onClose starts a routine that
 * hides the popup after a delay, and cancelClose can stop that routine before it has run.
 */
#include "ui/popups/PopupsBase.h"

#include "model/data/GameConfig.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/WaitForSeconds.h"

void PopupsBase::onEnable() {
    if (_animator) _animator->play("popupOpen");
}

void PopupsBase::onClose() {
    if (_animator) _animator->play("popupClose");
    // Shown again before the close has run: the newer content must stay.
    if (hiding_) stopRoutine(hiding_);
    hiding_ = startRoutine(hideParent());
    audioClick();
}

void PopupsBase::cancelClose() {
    if (hiding_) stopRoutine(hiding_);
    hiding_ = {};
}

void PopupsBase::audioClick() {
    if (!_audio || GameConfig::soundVolume() <= 0.0f) return;
    // The volume is matched to the setting at each click, so a changed setting is heard from the
    // next click on.
    if (_audio->volume() != GameConfig::soundVolume()) _audio->setVolume(GameConfig::soundVolume());
    _audio->play();
}

Routine PopupsBase::hideParent() {
    co_await WaitForSeconds{closeDelay};
    if (parent) parent->setActive(false);
}
