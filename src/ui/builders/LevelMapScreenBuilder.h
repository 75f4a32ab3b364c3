#pragma once

class GameObject;

// Builds the level map under a menu canvas object, hidden: the map itself (SelectLevel on the returned
// root) with its chapter pages and difficulty buttons, the pre-play panel (PrePlay) with its
// full-inventory warning, the loading screen (LoadingHelper) and the level result that a skipped level
// shows. Every widget is placed in the 1280x720 canvas. Notices go through the shared message popup.
GameObject& buildLevelMapScreen(GameObject& canvas);
