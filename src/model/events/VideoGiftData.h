#pragma once
#include <array>
#include <string>

#include "model/data/DataModel.h"

// The day's row of video gifts: -1 locked, 0 can be collected, 1 collected. Each collected gift opens the
// next.
class VideoGiftData : public DataModel {
  public:
    static constexpr int giftCount = 7;

    const std::array<int, giftCount>& status() const { return status_; }

    std::string typeName() const override { return "VideoGiftData"; }
    void fields(RecordFields& f) override { f("status", status_); }
    // Also the daily reset: only the first video is open.
    void initFirstTime() override;

    bool canReward(int id) const;
    bool haveAReward() const;
    void reward(int id);
    void unlockNext(int id);

  private:
    std::array<int, giftCount> status_{0, -1, -1, -1, -1, -1, -1};

    static bool isValid(int id) { return id >= 0 && id < giftCount; }
};
