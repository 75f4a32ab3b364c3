#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/chests/ChestType.h"
#include "model/chests/ChestsData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "ui/treasure/ChestRewardCell.h"

class AccessoriesManager;
class Button;
class ChestCountDown;
class ChestReward;
class GameObject;
class Image;
class Text;

// The treasure screen: four chest kinds, each opened with a key, with rubies, or (silver, golden, diamond)
// for free once its countdown has run out; singly or ten at a time.
class ChestManager : public Behaviour {
  public:
    static constexpr int x10 = 10;

    static ChestManager* current();

    // Its widgets, set once by the builder; per kind in kind order (legendary has no free button and no
    // countdown).
    struct Parts {
        std::array<Text*, chestTypeCount> keyNumber{};
        std::array<Button*, chestTypeCount> freeX1Btns{};
        std::array<Button*, chestTypeCount> rubyX1Btns{};
        std::array<Button*, chestTypeCount> useKeyX1Btns{};
        std::array<Button*, chestTypeCount> rubyX10Btns{};
        std::array<Button*, chestTypeCount> useKeyX10Btns{};
        std::array<Text*, freeChestKinds> countDowns{};
        GameObject* openChest = nullptr;
        ChestRewardCell x1Item;
        GameObject* openx10Chest = nullptr;
        std::array<ChestRewardCell, x10> x10Items{};
        // The chest pictures of the two open panels.
        std::vector<Image*> bodyImages;
        std::vector<Image*> upImages;
        AccessoriesManager* am = nullptr;
        ChestCountDown* ccd = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The rarity ranges in use (read at start-up from the design data).
    void setChestsData(ChestsData data) { chestsData_ = std::move(data); }
    const ChestsData& chestsData() const { return chestsData_; }

    // Picture and tint of each kind's chest body and lid.
    static const std::array<std::string, chestTypeCount>& bodyChests();
    static const std::array<std::string, chestTypeCount>& upChests();
    static Color chestColor(ChestType type);

    // The five ways to open; each reached through its button, which setUI shows only when it applies, and
    // each refusing on its own when it does not (a second press before the redraw gets nothing).
    void freex1(ChestType type);
    void useX1Key(ChestType type);
    void buyX1Key(ChestType type);
    void usex10Key(ChestType type);
    void buyx10Key(ChestType type);
    // Key counts and which buttons each kind shows.
    void setUI();
    void setChestImage(ChestType type);
    void closeOpenChest();
    void closeOpenx10Chest();

    void awake() override { current_.set(this); }
    void onDestroy() override { current_.clear(this); }
    void onEnable() override;

  private:
    // The design data holds a range for the kind (it always does once loaded).
    bool hasRanges(ChestType type) const;
    // Room for `cells` new material cells; otherwise the full-inventory notice of that kind.
    bool checkRoom(int cells);
    void showNotEnoughRuby(int price);
    // Redraw, countdowns and badges after an open.
    void afterOpen();
    void openX1(ChestType type, const ChestReward& reward);

    static Current<ChestManager> current_;
    Parts parts_;
    ChestsData chestsData_;
};
