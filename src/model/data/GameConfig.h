/*
 * Offers the tuning values as static state that any code can read without an object. Only the two
 * drop bonuses can be set one at a time; resetStatics() sets them all.
 */
#pragma once

// Shared tuning values of the game. The drop bonuses come from the learned skills when a level starts.
class GameConfig {
  public:
    static int percentRubyDropBase() { return percentRubyDropBase_; }
    static int addGoldDropBase() { return addGoldDropBase_; }
    static int addExpDropBase() { return addExpDropBase_; }
    static int numPlayAgainVideo() { return numPlayAgainVideo_; }
    static int numPlayAgainRuby() { return numPlayAgainRuby_; }
    static float timeOutAttack() { return timeOutAttack_; }
    static int maxEnemiesPlaying() { return maxEnemiesPlaying_; }
    static float difficultyNormal() { return difficultyNormal_; }
    static float difficultyHard() { return difficultyHard_; }

    // Replaces the previous bonus and does not add to it, so several bonuses must be summed by the
    // caller.
    static void setAddGoldDropBase(int percent) { addGoldDropBase_ = percent; }
    static void setAddExpDropBase(int percent) { addExpDropBase_ = percent; }

    // Also returns both drop bonuses to 0, so they have to be set again afterwards.
    static void resetStatics();

  private:
    // These are zero until resetStatics() first runs, because their definitions carry no values.
    static int percentRubyDropBase_;
    static int addGoldDropBase_;
    static int addExpDropBase_;
    static int numPlayAgainVideo_;
    static int numPlayAgainRuby_;
    static float timeOutAttack_;
    static int maxEnemiesPlaying_;
    static float difficultyNormal_;
    static float difficultyHard_;
};
