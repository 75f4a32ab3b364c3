/*
 * Ends a pause from the panel: the time scale and music volume go back to 1, and the characters
 * get the configured sound volume.
 */
#include "level/PopupInfo.h"

#include "data/GameConfig.h"
#include "level/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

PopupInfo* PopupInfo::ins = nullptr;

PopupInfo::PopupInfo() {
    ins = this;
}

PopupInfo::~PopupInfo() {
    // A newer panel may already have taken the pointer.
    if (ins == this) ins = nullptr;
}

void PopupInfo::resume() {
    gameObject().setActive(false);
    Time::setTimeScale(1.0f);
    if (GameManager* gm = GameManager::Instance) {
        if (gm->bgAudio) gm->bgAudio->setVolume(1.0f);
        gm->setVolumeCharacter(GameConfig::soundVolume);
    }
}
