#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/events/Achievement.h"

class AchievementDefine;

// Lifelong achievement progress: one entry per achievement, climbing in steps; never reset after the first
// run.
class AchievementData : public DataModel {
  public:
    // Entry states: goal ahead, goal reached (claimable), claimed and waiting for the next step's goal.
    static constexpr int statusAhead = -1;
    static constexpr int statusReached = 0;
    static constexpr int statusClaimed = 1;

    // Every operation taking a definition looks it up by the entry's own code when given none.
    struct AchievementSave {
        std::string code;
        int curStep = 0;
        int done = 0; // lifetime total, never capped
        int status = statusAhead;

        void fields(RecordFields& f) {
            f("code", code);
            f("curStep", curStep);
            f("done", done);
            f("status", status);
        }

        void addDone(const Achievement* achievement, int value);
        int getCurNumber(const Achievement* achievement) const;
        Common::Item getCurGift(const Achievement* achievement) const;
        std::string getCurDetail(const Achievement* achievement) const;
        std::string getCurProcessString(const Achievement* achievement) const;
        float getCurProcessFloat(const Achievement* achievement) const;
        bool canReward(const Achievement* achievement) const;
    };

    const std::vector<AchievementSave>& achievements() const { return achievements_; }

    std::string typeName() const override { return "AchievementData"; }
    void fields(RecordFields& f) override { f("achievements", achievements_); }
    void initFirstTime() override;

    AchievementSave* getAchievementSave(const std::string& code);
    // Counts a reported event towards the achievement of that code.
    void addDone(const Achievement* achievement, const std::string& code, int value);
    void addDone(const std::string& code, int value = 1) { addDone(nullptr, code, value); }
    // Pays the current step's gift and climbs one step; false (nothing paid) when the step is not claimable.
    bool reward(const Achievement* achievement);
    bool reward(const std::string& code);
    // Achievements whose gift can be claimed now (the badge's count).
    int countCanReward() const;

    // The design table to measure against; the data holder's when none is set.
    void setDefine(const AchievementDefine* define) { define_ = define; }
    const Achievement* findDefinition(const std::string& code) const;

  private:
    std::vector<AchievementSave> achievements_;
    const AchievementDefine* define_ = nullptr;
};
