#pragma once

// Shared tuning values of the game.
class GameConfig {
public:
    static int percentRubyDropBase;
    static int addGoldDropBase;
    static int addExpDropBase;
    static int numPlayAgain_video;
    static int numPlayAgain_ruby;
    static float timeOutAttack;
    static int maxEnemiesPlaying;
    static float difficultNormal;
    static float difficultHard;

    static void resetStatics();
};
