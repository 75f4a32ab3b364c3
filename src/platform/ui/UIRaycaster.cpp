/*
 * Finds what a press at a canvas point hits and passes it on. Canvases and their draw lists are
 * walked backwards, since what is drawn last lies on top, and the first raycast target covering
 * the point wins.
 */
#include "platform/ui/UIRaycaster.h"

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"

GameObject* UIRaycaster::Hit::target() const {
    return graphic_ ? &graphic_->gameObject() : nullptr;
}

UIRaycaster::Hit UIRaycaster::raycast(Vec2 canvasPoint) {
    const std::vector<Canvas*> canvases = Canvas::drawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const std::vector<UIDrawItem> items = (*c)->drawList();
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (item->graphic()->raycastTarget() && item->covers(canvasPoint)) return {item->graphic(), *c};
    }
    return {};
}

Button* UIRaycaster::buttonAt(Vec2 canvasPoint) {
    Button* button = handlerAt<Button>(canvasPoint);
    return button && button->isUsable() ? button : nullptr;
}

bool UIRaycaster::clickAt(Vec2 canvasPoint) {
    // The nearest enabled control ends the search, whatever its type: a Slider inside a Button's
    // object yields false and the button is not clicked.
    Selectable* control = handlerAt<Selectable>(canvasPoint);
    if (auto* button = dynamic_cast<Button*>(control)) return button->click();
    if (auto* toggle = dynamic_cast<Toggle*>(control)) return toggle->click();
    return false;
}
