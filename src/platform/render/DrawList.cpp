/*
 * Collects the visible sprites of the loaded scenes and sorts them back to front, so later ones
 * paint over earlier ones.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

std::vector<const SpriteRenderer*> DrawList::ofLoadedScenes() {
    std::vector<const SpriteRenderer*> list;
    for (const SpriteRenderer* s : SceneManager::findObjectsOfType<SpriteRenderer>())
        if (s->visible()) list.push_back(s);
    sort(list);
    return list;
}

void DrawList::sort(std::vector<const SpriteRenderer*>& list) {
    // Stable, so full ties keep scene order. At equal sorting order, z 5 comes before z 2.
    std::stable_sort(list.begin(), list.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->transform().position().z > b->transform().position().z;
    });
}
