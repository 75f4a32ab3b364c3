#pragma once

// The session the crash driver plays, in the numbers the audit counts with.
struct CrashSession {
    static constexpr int rounds = 12;
    // One won level pays this much, and material index 0 in units.
    static constexpr int levelGold = 10;
    // A won level without a level clock shows one star; its bonus is paid with the takings.
    static constexpr int levelStarBonus = 50;
    static constexpr int levelRuby = 3;
    static constexpr int levelExp = 60;
    static constexpr int levelMaterial = 3;
    // A first start's purse (the player record's first run).
    static constexpr int startGold = 1000;
};
