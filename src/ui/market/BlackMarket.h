#pragma once
#include <array>

#include "model/items/BlackMarketData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"

class Button;
class GameObject;
class Image;
class Text;

// The black market: ten offers for rubies, each sold once per roll; a free roll every hour of real time
// (measured from "BLACKMARTKET", so closed time counts) or a paid one at once.
class BlackMarket : public Behaviour {
  public:
    static constexpr int count = BlackMarketData::offerCount;

    static BlackMarket* current();

    // Its widgets, one per offer cell, set once by the builder.
    struct Parts {
        std::array<Image*, count> iconItems{};
        std::array<Text*, count> numbers{};
        // What the offer is ("Cloth", "Gold").
        std::array<Text*, count> names{};
        std::array<Image*, count> productIcons{};
        std::array<Text*, count> priceTexts{};
        std::array<GameObject*, count> soldOuts{};
        std::array<Button*, count> buyBtns{};
        Text* countDownText = nullptr;
        Button* refreshBtn = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    const BlackMarketData& data() const { return data_; }

    // Pays for offer `id` and hands it over; refused (nothing taken) when it is sold already, when a
    // material or scroll finds no free cell, or without the rubies.
    void buy(int id);
    // The paid refresh: 50 rubies for new offers now, and a full hour to the next free roll.
    void refresh();
    void setUI();
    // Restarts the countdown to the next free roll; rolls at once when the hour is over.
    void checkFreeDown();

    void awake() override { current_.set(this); }
    void onDestroy() override { current_.clear(this); }
    // Opening the screen: the stored offers, the countdown (which may roll), the drawing.
    void onEnable() override;

  private:
    Routine countDown(int remaining);
    // A new roll: offers, drawing, and the hour starts again.
    void roll();
    void showNotEnoughRuby(int price);

    static Current<BlackMarket> current_;
    Parts parts_;
    BlackMarketData data_;
    RoutineHandle timer_;
    bool timing_ = false;
};
