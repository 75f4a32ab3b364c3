#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"

class RectTransform;
class SlotItemInShop;

// The list of single real-money offers: one slot per offer, made from the slot template under the holder
// when the list first starts; an offer whose slot cannot show it is left out.
class ItemInShopSlot : public Behaviour {
  public:
    // Makes the index-th slot (of those kept so far) under the holder.
    using SlotTemplate = std::function<SlotItemInShop&(RectTransform& holder, int index)>;
    struct Parts {
        RectTransform* holder = nullptr;
        SlotTemplate slot;
    };
    void wire(const Parts& parts) { parts_ = parts; }

    const std::vector<SlotItemInShop*>& items() const { return items_; }
    void start() override;

  private:
    Parts parts_;
    std::vector<SlotItemInShop*> items_;
};
