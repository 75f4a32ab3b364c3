/*
 * Fills the scroll id table on the first call to table() and returns the same map on later calls.
 */
#include "model/items/GetScrollItemById.h"

std::map<int, std::string> GetScrollItemById::scrollItem;

const std::map<int, std::string>& GetScrollItemById::table() {
    if (scrollItem.empty()) {
        // Not the MainItemType order: level data numbers scrolls this way.
        static const char* const slots[] = {"ARMOR", "SHOE", "RING", "AMULET", "PANTS", "GLOVER"};
        static const char* const colors[] = {"GREEN", "BLUE", "PINK", "YELLOW", "RED"};
        // Slot 2 (RING) with colour 3 (YELLOW) gets id 5 * 2 + 3 + 1 = 14,
        // "RING-TITAN-YELLOW-SCROLL".
        for (int s = 0; s < 6; ++s)
            for (int c = 0; c < 5; ++c)
                scrollItem[5 * s + c + 1] = std::string(slots[s]) + "-TITAN-" + colors[c] + "-SCROLL";
    }
    return scrollItem;
}
