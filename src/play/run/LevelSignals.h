#pragma once
#include <string>

#include "platform/core/Signal.h"

// What the level in play announces to the screens that show it: the hero panel, the result screen and the
// developer panel. The level never calls a screen. One set for the process; screens
// connect when they are built and disconnect when they go.
class LevelSignals {
  public:
    static LevelSignals& get();

    // The hero was set up with this full health.
    Signal<int> heroReady;
    // The hero's health is now this (0 at death).
    Signal<int> heroHealthChanged;
    // Experience was gained.
    Signal<> experienceChanged;
    // An enemy was hit (the combo counts on) / the hero was hit (the combo restarts).
    Signal<> comboHit;
    Signal<> comboBroken;
    // The level ended: won or lost, and the delay before its result shows.
    Signal<bool, float> levelEnded;
    // A lost level goes on (continue with ruby or video).
    Signal<> levelContinued;
    // A material or item was picked up, by its sprite name.
    Signal<std::string> itemPickedUp;
    // The level's waves were read (a description for the developer panel).
    Signal<std::string> levelDataRead;
    // The hero's health, attack or defence bonus came in force (the last flag true) or ended.
    Signal<bool, bool, bool, bool> heroBonusShown;
    // The way on is open (the level's opening or a cleared turn): the player should walk on.
    Signal<> wayOpened;
    // A turn (1 to 3) began.
    Signal<int> turnStarted;
};
