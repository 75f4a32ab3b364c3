#pragma once

class TutorialManager;

// The menu tours' overlay, over every other canvas of the menu: the dimming panel, and above the lifted
// control the message bubble with its Next button, the pointing hand and a Skip button; hidden until a tour
// runs. The tours' steps come from the authored content. Call once the menu's screens are built.
TutorialManager& buildTutorial();
