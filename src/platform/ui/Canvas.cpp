/*
 * Works out which canvases are drawn and in what order, and flattens the object tree of each into
 * a list of graphics. drawOrder picks the shown canvases that have their own sorting place;
 * drawList then walks one of them depth first, carrying the clip rect down from parent to child.
 * Nothing is cached, so each call reflects the current tree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

// The viewports of the scroll views above obj (not obj's own) narrow what it may show.
std::optional<Rect> clipAbove(const GameObject& obj) {
    std::optional<Rect> clip;
    for (const Transform* t = obj.transform().parent(); t; t = t->parent()) {
        const ScrollRect* scroll = t->gameObject().getComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        const Rect view = scroll->viewportRect();
        // Nested views intersect: spans 0..100 and 50..150 leave 50..100. No value means
        // unclipped, unlike an empty rect.
        clip = clip ? Rect::intersect(*clip, view) : view;
    }
    return clip;
}

void collect(const GameObject& obj, const GameObject& top, std::optional<Rect> clip,
             std::vector<UIDrawItem>& out) {
    if (!obj.activeSelf() || obj.isDestroyed()) return;
    // The starting canvas is exempt, or a root would stop at itself. An inner canvas that sorts on
    // its own has its own drawList, so entering it here would list its graphics twice.
    if (&obj != &top)
        if (const Canvas* inner = obj.getComponent<Canvas>())
            if (inner->sortsOnItsOwn() || !inner->enabled()) return;
    for (Graphic* g : obj.getComponents<Graphic>())
        if (g->enabled()) out.push_back({g, g->rect(), clip});
    // Narrowed only after the object's own graphics were added, so a scroll view clips its
    // children but not its own background.
    if (const ScrollRect* scroll = obj.getComponent<ScrollRect>(); scroll && scroll->enabled()) {
        const Rect view = scroll->viewportRect();
        clip = clip ? Rect::intersect(*clip, view) : view;
    }
    for (const Transform* child : obj.transform().children())
        collect(child->gameObject(), top, clip, out);
}

} // namespace

Canvas* Canvas::parentCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

bool Canvas::isShown() const {
    if (!isActiveAndEnabled()) return false;
    // An overriding canvas is hidden by a disabled one above it too.
    for (const Canvas* c = parentCanvas(); c; c = c->parentCanvas())
        if (!c->enabled()) return false;
    return true;
}

std::vector<Canvas*> Canvas::drawOrder() {
    std::vector<Canvas*> order;
    for (Canvas* c : SceneManager::findObjectsOfType<Canvas>())
        if (c->sortsOnItsOwn() && c->isShown()) order.push_back(c);
    // The layer decides first: (layer 0, order 50) comes before (layer 1, order 0). Stability
    // keeps ties in the order they were found.
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayer_ != b->sortingLayer_) return a->sortingLayer_ < b->sortingLayer_;
        return a->sortingOrder_ < b->sortingOrder_;
    });
    return order;
}

std::vector<UIDrawItem> Canvas::drawList() const {
    std::vector<UIDrawItem> items;
    if (!isShown()) return items;
    collect(gameObject(), gameObject(), clipAbove(gameObject()), items);
    return items;
}
