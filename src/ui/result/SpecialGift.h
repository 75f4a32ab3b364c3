#pragma once
#include "platform/core/Behaviour.h"

class AudioSource;
class Button;
class GameObject;
class GameResult;
class RectTransform;
class Text;

// The special gift of the level result: a rewarded video pays the gold and rubies picked up in the level
// once more. Paid at most once per level; using it greys the result's gift button.
class SpecialGift : public Behaviour {
  public:
    static constexpr int reloads = 2;

    struct Parts {
        Text* txtGold = nullptr;
        Text* txtRuby = nullptr;
        Text* txtReload = nullptr;
        Button* btnReload = nullptr;
        Button* btnWatch = nullptr;
        AudioSource* audioClick = nullptr;
    };

    void wire(const Parts& parts, GameResult* gameResult) {
        parts_ = parts;
        gameResult_ = gameResult;
    }
    const Parts& parts() const { return parts_; }
    int numReload() const { return numReload_; }
    int rdGold() const { return rdGold_; }
    int rdRuby() const { return rdRuby_; }
    bool paid() const { return paid_; }

    void onEnable() override;
    void reload();
    void watch();
    void watchVideoSuccess();
    void watchVideoFail();

    // The gift's popup under the result's popup (hidden): a dimmer, the takings, reload, watch and close.
    // Returns its root.
    static GameObject& build(RectTransform& popup, AudioSource* audioClick, GameResult& owner);

    // The level's gift button: says what the gift will be and how to get it, the level paused meanwhile.
    static void showHint();

  private:
    void takeAmounts();
    void playClick();

    Parts parts_;
    GameResult* gameResult_ = nullptr;
    int numReload_ = reloads;
    int rdGold_ = 0;
    int rdRuby_ = 0;
    bool paid_ = false;
};
