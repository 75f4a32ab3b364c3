#pragma once
#include <functional>
#include <optional>
#include <string>

#include "model/items/CommonItem.h"
#include "platform/core/Behaviour.h"

class Button;
class GameObject;
class Image;
class RewardListScreen;
class Text;

// One row of a list of gifts to claim (a daily mission, an achievement at its current step): what to do, how
// far along, the gift and the claim button. The list decides where its rows read from.
class RewardRow : public Behaviour {
  public:
    static constexpr const char* notDoneText = "Reach the goal first to claim this gift.";
    // The claim button of a goal not reached yet: dimmed, and its press says why.
    static constexpr float disabledAlpha = 0.45f;

    // What a row shows, read anew at each drawing.
    struct Shown {
        std::string detail;
        std::string progress;
        std::optional<float> fill; // the progress bar's share, for lists that draw one
        std::string icon;
        Common::Item gift;
        bool claimable = false;
        bool claimed = false;
    };
    // The record behind a list's rows, by row index.
    struct Source {
        // Nothing for an index the record has no entry for (the row hides).
        std::function<std::optional<Shown>(int index)> read;
        // Whether the row goes to the top of the list.
        std::function<bool(int index)> listedFirst;
        std::function<void(int index)> claim;
    };
    // Any part may be missing. A row with a Claimed mark swaps the button for it once claimed.
    struct Parts {
        Text* detail = nullptr;
        Text* process = nullptr;
        Image* processBar = nullptr;
        Image* icon = nullptr;
        Image* giftIcon = nullptr;
        Text* giftCount = nullptr;
        Button* claimBtn = nullptr;
        GameObject* claimed = nullptr;
    };

    void wire(const Parts& parts, Source source, int index, RewardListScreen* screen);
    const Parts& parts() const { return parts_; }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    void setUI();
    // Pays the gift and redraws the list; a goal not reached yet pays nothing and says so.
    void onClaim();
    bool claimable() const { return claimable_; }
    bool listedFirst() const;

  private:
    Parts parts_;
    Source source_;
    int index_ = 0;
    RewardListScreen* screen_ = nullptr;
    bool claimable_ = false;
};
