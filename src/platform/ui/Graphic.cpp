/*
 * Finds a graphic's box from its object's layout on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

Rect Graphic::rect() const {
    return RectTransform::rectOf(gameObject());
}
