#pragma once
#include <string>
#include <vector>

#include "model/events/Mission.h"

// The daily missions, read-only design data (assets/data/MissionDefine.json), in display order.
class MissionDefine {
  public:
    std::vector<Mission> missions;

    void fields(RecordFields& f) { f("missions", missions); }
    void load();

    // First definition with that code, else none.
    const Mission* getMission(const std::string& code) const;
};
