#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/items/CommonItem.h"

namespace Event {

// The gift of each VIP tier (by purchase total), authored and stored on the first run.
class VipGiftDefine : public DataModel {
  public:
    struct StackGift {
        std::string name;
        std::vector<Common::Item> items;

        void fields(RecordFields& f) {
            f("name", name);
            f("items", items);
        }
    };

    std::vector<StackGift> stackGifts;

    std::string typeName() const override { return "Event.VipGiftDefine"; }
    void fields(RecordFields& f) override { f("stackGifts", stackGifts); }
    void initFirstTime() override {}
};

} // namespace Event
