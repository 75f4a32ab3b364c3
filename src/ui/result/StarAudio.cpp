#include "ui/result/StarAudio.h"

#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "ui/result/GameResult.h"

StarAudio& StarAudio::build(GameObject& stars) {
    StarAudio& starAudio = stars.addComponent<StarAudio>();
    starAudio.parts_.audio = &stars.addComponent<AudioSource>();
    starAudio.parts_.star1 = AudioClips::get("result/star1");
    starAudio.parts_.star2 = AudioClips::get("result/star2");
    starAudio.parts_.star3 = AudioClips::get("result/star3");
    return starAudio;
}

void StarAudio::activeClick() {
    if (GameResult* result = GameResult::current()) result->onStarsCounted();
}

void StarAudio::audioPlay(const std::shared_ptr<const AudioClip>& clip) {
    if (!parts_.audio || !clip || AudioSettings::sound() <= 0.0f) return;
    parts_.audio->setVolume(AudioSettings::sound());
    parts_.audio->playOneShot(clip);
}

void StarAudio::playAudio(int n) {
    if (!parts_.audio) return;
    const std::shared_ptr<const AudioClip>* clips[] = {&parts_.star1, &parts_.star2, &parts_.star3};
    if (n < 1 || n > 3 || !*clips[n - 1]) return;
    parts_.audio->playOneShot(*clips[n - 1]);
}
