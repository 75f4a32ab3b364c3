#pragma once
#include <vector>

#include "model/items/CommonItem.h"
#include "platform/store/RecordJson.h"

namespace Event {

// The day's seven video gifts, read-only design data (assets/data/Event.VideoGiftDefine.json), in the
// order they open.
class VideoGiftDefine {
  public:
    std::vector<Common::Item> gifts;

    void fields(RecordFields& f) { f("gifts", gifts); }
    void load();
};

} // namespace Event
