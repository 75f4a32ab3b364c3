#pragma once
#include <array>

class GameManager;

// A lost level goes on: bought with ruby (three times, dearer each time) or for a watched video (once).
// Owned by the level controller, which continues the level when one is paid.
class LevelContinues {
  public:
    // The ruby price of the first, second and third continue.
    static constexpr std::array<int, 3> rubies_value{30, 60, 150};
    static constexpr const char* spr_ruby = "icon/ruby";

    explicit LevelContinues(GameManager& level) : level_(level) {}

    void continueRuby();
    // Asks for a rewarded video; the level goes on when it reports success.
    void watchVideo();
    void watchVideoSuccess();
    void watchVideoFail();

    int countRuby_playAgain() const { return countRuby_playAgain_; }
    int countWatchVideo_playAgain() const { return countWatchVideo_playAgain_; }

  private:
    GameManager& level_;
    int countRuby_playAgain_ = 0;
    int countWatchVideo_playAgain_ = 0;
};
