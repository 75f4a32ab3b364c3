/*
 * Sets sortingOrder to trailOrder, 12, when the component starts.
 */
#include "play/level/SetOrderLayer.h"

void SetOrderLayer::start() {
    sortingOrder = trailOrder;
}
