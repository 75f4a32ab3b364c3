#include "platform/physics/ContactPairs.h"

#include <algorithm>
#include <bit>

void ContactPairs::nextStep() {
    ++stamp_;
    lastSeen_ = seen_;
    seen_ = 0;
    // Stale keys pile up until a rebuild drops them; keep the table under half full with room to grow.
    const std::size_t want = std::max<std::size_t>(64, lastSeen_ * 4);
    if (slots_.size() < want || used_ * 2 > slots_.size())
        rebuild(std::max(slots_.size(), std::bit_ceil(want)));
}

void ContactPairs::rebuild(std::size_t capacity) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(capacity, Slot{});
    used_ = 0;
    const std::size_t mask = capacity - 1;
    for (const Slot& s : old) {
        if (s.key == 0 || s.stamp + 1 < stamp_) continue; // older keys no longer matter
        std::size_t i = slotOf(s.key, mask);
        while (slots_[i].key != 0)
            i = (i + 1) & mask;
        slots_[i] = s;
        ++used_;
    }
}

void ContactPairs::grow() {
    rebuild(std::max<std::size_t>(64, slots_.size() * 2));
}
