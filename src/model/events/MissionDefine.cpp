/*
 * Fills the daily mission table from its content file and searches it in order by code.
 */
#include "model/events/MissionDefine.h"

#include "platform/store/ContentLoader.h"

void MissionDefine::load() {
    loadContent(*this, "data/MissionDefine");
}

const Mission* MissionDefine::getMission(const std::string& code) const {
    for (const Mission& m : missions) {
        if (m.code == code) return &m;
    }
    return nullptr;
}
