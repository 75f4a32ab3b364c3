#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/progression/ScrollItemInven.h"
#include "platform/core/Current.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"
#include "platform/core/Signal.h"
#include "ui/crafting/SlotRequire.h"
#include "ui/inventory/InventoryPopup.h"

class Animator;
class Button;
class GameObject;
class GotItemPopup;
class Image;
class ResItemWrapper;
class ScrollItem;
class Text;

// The crafting screen: the player picks one of their scrolls, sees its product, the product's options, the
// materials it needs against those held and the two prices, and crafts with gold or rubies. A craft plays
// its animation (orbs fly from the requirement rows to the product, then the product flashes), shows the new
// piece and redraws the lists; no second craft starts while it plays.
class CraftItem : public InventoryPopup {
  public:
    // Craft with gold; any other type pays rubies.
    static constexpr int goldType = 0;
    // The orbs' flight before the product flashes.
    static constexpr float orbFlight = 0.5f;
    // Length of the "Craft" animation state, after which the new piece is shown.
    static constexpr float craftTime = 0.6f;
    // Notice texts of the refusals.
    static constexpr const char* notEnoughMaterialText = "Not enough materials to craft this item.";
    static constexpr const char* noScrollText = "No scrolls yet. Enemies drop them in levels.";
    static constexpr const char* pickScrollText = "Pick a scroll to craft.";

    // The menu scene's screen, found on first use and remembered.
    static CraftItem* current();

    // Its widgets, set once by the builder.
    struct Parts {
        Image* scrollIcon = nullptr;
        // One scroll picture per rarity value.
        std::vector<std::string> scrollLevels;
        Text* productName = nullptr;
        Image* itemPreview = nullptr;
        // The product in the middle of the workbench, where the orbs fly.
        Image* itemReward = nullptr;
        Text* goldCostTxt = nullptr;
        Text* rubyCostTxt = nullptr;
        std::vector<SlotRequire> slotRequires;
        std::vector<Text*> productOptions;
        // Shown while no scroll is selected.
        Text* hintTxt = nullptr;
        // Shown with a selected scroll only: the caption over the rows, the coin and gem of the prices.
        GameObject* needsLabel = nullptr;
        Image* goldIcon = nullptr;
        Image* rubyIcon = nullptr;
        Button* craftGoldBtn = nullptr;
        Button* craftRubyBtn = nullptr;
        Button* closeBtn = nullptr;
        Text* goldTxt = nullptr;
        Text* rubyTxt = nullptr;
        // States "Idle" and "Craft"; the end of "Craft" shows the new piece.
        Animator* craftAnimator = nullptr;
        // Lit while the product flashes.
        GameObject* glow = nullptr;
        // One orb per requirement row.
        std::vector<GameObject*> orbs;
        GotItemPopup* getItemPop = nullptr;
        ResItemWrapper* scrollList = nullptr;
        ResItemWrapper* resList = nullptr;
    };
    void wire(Parts parts);
    const Parts& parts() const { return parts_; }

    // Raised by refresh: the crafting lists redraw.
    static Signal<> onRefresh;

    const std::optional<ScrollItemInven>& currentScroll() const { return currentScroll_; }
    // The selected scroll's definition, or none.
    const ScrollItem* item() const { return item_; }
    bool blockCraft() const { return blockCraft_; }

    // Shows the screen; with a held scroll given, that scroll is selected instead of the first.
    void open(const ScrollItemInven* select = nullptr);
    // Selects a scroll, or with none clears the selection.
    void onClickToAScroll(const ScrollItemInven* scroll);
    // Crafts the selected scroll, paying gold (type 0) or rubies.
    void craft(int type);
    // Steps of the craft animation's end: the new piece's panel, then the redraw.
    void openGetItem();
    void refresh();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void resetStatics();

  private:
    void clearSelection();
    void drawBalances();
    // A price button usable or not: dimmed, its coin or gem hidden, when not.
    void setPriceShown(Button* button, Image* icon, bool usable);
    // The gold or ruby price of a rarity; -1 when the table has none.
    static int priceOf(int type, int color);
    void refuse(const std::string& text, const std::string& value = "", const std::string& sprite = "");
    Routine craftAnimation();
    void shootOrbs();
    void hideEffects();

    static Current<CraftItem> current_;
    Parts parts_;
    std::optional<ScrollItemInven> currentScroll_;
    const ScrollItem* item_ = nullptr;
    std::string productCode_;
    bool blockCraft_ = false;
    RoutineHandle animation_;
    uint64_t refreshListener_ = 0;
};
