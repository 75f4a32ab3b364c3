/*
 * Plays the star sounds and, at the end of the star animation, unlocks clicks on the current
 * GameResult, checks for a level-up and starts the star tutorial if its stored flag is still 0
 * outside the main menu.
 */
#include "ui/result/StarAudio.h"

#include "model/data/GameConfig.h"
#include "ui/result/GameResult.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"

void StarAudio::activeClick() {
    GameResult* result = GameResult::current();
    if (!result) return;
    result->can_click = true;
    result->checklevelUp();
    if (PlayerPrefs::getInt(GameResult::tutorialKey) == 0 && SceneManager::activeScene().name() != "MainMenu")
        result->showTutorial();
}

void StarAudio::audioPlay(const std::shared_ptr<const AudioClip>& clip) {
    if (!_audio || !clip || GameConfig::soundVolume() <= 0.0f) return;
    _audio->setVolume(GameConfig::soundVolume());
    _audio->playOneShot(clip);
}

void StarAudio::playAudio(int n) {
    if (!_audio) return;
    const std::shared_ptr<const AudioClip>* clips[] = {&star1, &star2, &star3};
    // The range test comes first, so n - 1 is 0 to 2 when it indexes.
    if (n < 1 || n > 3 || !*clips[n - 1]) return;
    _audio->playOneShot(*clips[n - 1]);
}
