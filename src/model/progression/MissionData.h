#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/events/Mission.h"

class MissionDefine;

// Progress of the daily missions: one entry per mission, in display order; reset every new day.
class MissionData : public DataModel {
  public:
    // Entry states: goal ahead, goal reached (claimable), claimed.
    static constexpr int statusAhead = -1;
    static constexpr int statusReached = 0;
    static constexpr int statusClaimed = 1;

    struct MissionSave {
        std::string code;
        int done = 0;
        int status = statusAhead;

        void fields(RecordFields& f) {
            f("code", code);
            f("done", done);
            f("status", status);
        }

        // Adds progress while the goal is still ahead; true when this report reached the goal.
        bool addDone(const Mission& mission, int value);
        // Goal reached and not claimed yet. With no definition it looks its own code up; an unknown code
        // can never be claimed.
        bool canReward(const Mission* mission) const;
    };

    const std::vector<MissionSave>& missions() const { return missions_; }

    std::string typeName() const override { return "MissionData"; }
    void fields(RecordFields& f) override { f("missions", missions_); }
    // A new day: every mission starts over, unclaimed gifts are lost.
    void initFirstTime() override;

    MissionSave* getMission(const std::string& code);
    // Counts a reported event. A mission reaching its goal also counts towards "COMPLETE-ALL".
    void addDone(const Mission* mission, const std::string& code, int value);
    void addDone(const std::string& code, int value = 1) { addDone(nullptr, code, value); }
    // Marks a claimable mission claimed; false (nothing changes) when it cannot be claimed.
    bool reward(const std::string& code);
    // The claim of a mission slot: marks it claimed and pays its gift once; false when not claimable.
    bool claim(const std::string& code);
    // Missions whose gift can be claimed now (the badge's count).
    int countCanReward() const;

    // The design table to measure against; the data holder's when none is set.
    void setDefine(const MissionDefine* define) { define_ = define; }
    const Mission* findDefinition(const std::string& code) const;

  private:
    std::vector<MissionSave> missions_;
    const MissionDefine* define_ = nullptr;
};
