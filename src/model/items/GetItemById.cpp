/*
 * Builds the map from material id to code on the first call and returns that same map afterwards.
 */
#include "model/items/GetItemById.h"

std::map<int, std::string> GetItemById::itemDictionary;

const std::map<int, std::string>& GetItemById::table() {
    if (itemDictionary.empty()) {
        static const char* const codes[] = {"VAI-THO", "THAO-MOC",      "DA-THU",       "LONG-VU",
                                            "GO-TRON", "DA-VU-TRU",     "CAT",          "DA-TINH-ANH",
                                            "MAI-RUA", "DRAGON-ENERGY", "LINHHON-RONG", "RANGNANH-KHIDOT"};
        // Ids follow list order from 1, so reordering the codes changes what stored ids mean.
        int id = 1;
        for (const char* code : codes)
            itemDictionary[id++] = code;
    }
    return itemDictionary;
}
