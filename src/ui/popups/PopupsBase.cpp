#include "ui/popups/PopupsBase.h"

#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/WaitForSeconds.h"

void PopupsBase::onEnable() {
    if (frame_.animator) frame_.animator->play("popupOpen");
}

void PopupsBase::onClose() {
    if (frame_.animator) frame_.animator->play("popupClose");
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
    AudioSource* audio = frame_.audio;
    if (!audio || AudioSettings::sound() <= 0.0f) return;
    if (audio->volume() != AudioSettings::sound()) audio->setVolume(AudioSettings::sound());
    audio->play();
}

Routine PopupsBase::hideParent() {
    co_await WaitForSeconds{closeDelay};
    if (frame_.parent) frame_.parent->setActive(false);
}
