#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/items/CommonItem.h"

namespace Event {

// The 28-day login calendar: the gift of each day, authored and stored on the first run.
class DailyGiftDefine : public DataModel {
  public:
    std::vector<Common::Item> items;

    std::string typeName() const override { return "Event.DailyGiftDefine"; }
    void fields(RecordFields& f) override;
    void initFirstTime() override {}
};

} // namespace Event
