#pragma once

class Scene;

// Builds the level scene "GamePlay": the arena of three sections with its doors and floor, the camera with
// the far background, the hero and the pet, the pickups, the level controller and the whole level screen
// (hero panel, clock, skill buttons, controls, popups, result screen, tutorial overlay).
void buildGamePlayScene(Scene& scene);
