#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/items/CommonItem.h"

namespace Event {

// Gifts opened by reaching a player level, authored and stored on the first run.
class GrownGiftDefine : public DataModel {
  public:
    struct GrownGift {
        int level = 0; // required player level, 0-based
        Common::Item item;

        void fields(RecordFields& f) {
            f("level", level);
            f("item", item);
        }
    };

    std::vector<GrownGift> growGifts;

    std::string typeName() const override { return "Event.GrownGiftDefine"; }
    void fields(RecordFields& f) override { f("growGifts", growGifts); }
    void initFirstTime() override {}
};

} // namespace Event
