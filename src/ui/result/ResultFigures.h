#pragma once
#include <optional>
#include <string>

class Animator;
class GameObject;
class Image;
class RectTransform;
class StarAudio;
class Text;

// The result panel's two faces and its figures: the win with its star animation, the loss with its two
// continue offers, the time left and best time, the tallies, the star bonus and the hero's level bar.
class ResultFigures {
  public:
    struct Parts {
        GameObject* groupWin = nullptr;
        GameObject* groupLose = nullptr;
        Animator* starAnimator = nullptr;
        StarAudio* starAudio = nullptr;
        Image* btnWatchVideo = nullptr;
        Image* btnRuby = nullptr;
        Text* txtButtonRuby = nullptr;
        Text* txtTime = nullptr;
        Text* txtRecord = nullptr;
        Text* txtGold = nullptr;
        Text* txtRuby = nullptr;
        Text* txtExp = nullptr;
        Text* txtBonus = nullptr;
        Text* txtLevel = nullptr;
        Image* levelSlider = nullptr;
    };

    // The win and lose groups (the lose one hidden), the figure rows and the level bar, under panel.
    static Parts build(RectTransform& panel);
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // The win face: stars 1..3 counted by the animation, a sound each.
    void showWin(int stars);
    void showLose();
    // The continue offers greyed once used up; the ruby price when one is left.
    void showContinueOffers(bool videoLeft, bool rubyLeft, std::optional<int> rubyPrice);
    void showTallies(int timeLeft, int timeRecord, int gold, int exp, int ruby, int bonus);
    // The level shown to the player and the bar's fill towards the next one.
    void showHeroLevel(int shownLevel, float fill);

    // "2: 5" for 125 s: no leading zeros.
    static std::string numToTime(int seconds);

  private:
    Parts parts_;
};
