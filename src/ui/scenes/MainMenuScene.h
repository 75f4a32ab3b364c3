#pragma once

class Scene;

// The "MainMenu" scene: the currency bar, the menu buttons with their badges, the screens they open,
// the menu sounds and the message popup.
void buildMainMenuScene(Scene& scene);
