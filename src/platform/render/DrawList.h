#pragma once
#include <vector>

class SpriteRenderer;

// The world's pictures in drawing order: a lower sorting order first; at the same order the farther
// (larger z) first; then in the order the scenes hold them.
class DrawList {
  public:
    // The visible renderers of the loaded scenes, in that order.
    static std::vector<const SpriteRenderer*> ofLoadedScenes();
    static void sort(std::vector<const SpriteRenderer*>& list);
};
