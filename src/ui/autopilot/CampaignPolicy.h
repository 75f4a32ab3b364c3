#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ui/autopilot/AutoPilot.h"

// How the campaign pilot spends between levels. It calls the operations the menu screens call, so every
// rule (prices, success rolls, level conditions, free cells) is the game's own.
class CampaignPolicy {
  public:
    enum class Kind { Balanced, None };

    explicit CampaignPolicy(Kind kind = Kind::Balanced) : kind_(kind) {}
    // "balanced" or "none"; none for another name.
    static std::optional<CampaignPolicy> named(const std::string& name);
    static const std::vector<std::string>& names();

    Kind kind() const { return kind_; }
    const std::string& name() const;

    // What every player takes, whatever they spend: claimable missions, achievements, the login and growth
    // gifts, and a free chest whose key has come back.
    void collect() const;
    // Spends gold and ruby in the main menu: crafts what can be crafted, opens chests with the keys held,
    // wears a better piece, then buys the cheapest useful step (the weakest equipped piece's upgrade or
    // the next skill of the tree) until nothing more is affordable; rubies beyond the continue reserve
    // then buy what gold could not.
    void spend() const;
    // After a defeat in the level.
    AutoPilot::Continue continueMode(int rubyHeld) const;

  private:
    void craftAll() const;
    void openChests() const;
    void wearBest() const;
    bool buyCheapestStep() const;
    bool buyWithRuby() const;

    Kind kind_;
};
