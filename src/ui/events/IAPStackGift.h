#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class GameObject;
class Image;
class RectTransform;
class Text;

// The purchase panel of the VIP gifts: the total bought, a bar to the last tier's threshold, one icon per
// tier lit once its threshold is reached, and the next threshold over the tier it opens. Drawn on opening
// and after every purchase.
class IAPStackGift : public Behaviour {
  public:
    // The next-threshold text's width; it is centred over its tier.
    static constexpr float nextTextWidth = 120.0f;

    struct Parts {
        Text* totalText = nullptr;
        Image* fill = nullptr;
        float barWidth = 0.0f;
        std::vector<Image*> tierIcons;
        std::vector<GameObject*> selectedMarks;
        Text* nextText = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    int selected() const { return selected_; }

    void onEnable() override;
    void onDisable() override;
    void redraw();
    void selectAVip(int tier);

    // A purchase total as shown: 12 reads "12", 2.5 reads "2.50".
    static std::string money(float value);

    // Where tier i sits along the bar, from 0 to the bar's width.
    float tierX(int tier) const;

  private:
    Parts parts_;
    int selected_ = 0;
    std::vector<Connection> listeners_;
};
