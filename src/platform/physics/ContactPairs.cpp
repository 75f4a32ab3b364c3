#include "platform/physics/ContactPairs.h"

#include <algorithm>
#include <bit>

namespace {
std::size_t slotOf(uint64_t key, std::size_t mask) {
    // Ids are small consecutive numbers: mix them before masking.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & mask;
}
} // namespace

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

bool ContactPairs::see(uint64_t key, bool leftBetween) {
    if ((used_ + 1) * 2 > slots_.size()) rebuild(std::max<std::size_t>(64, slots_.size() * 2));
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slotOf(key, mask);
    while (slots_[i].key != 0 && slots_[i].key != key)
        i = (i + 1) & mask;
    Slot& s = slots_[i];
    if (s.key == 0) {
        s.key = key;
        ++used_;
    }
    const bool before = s.stamp + 1 == stamp_ && !leftBetween;
    if (s.stamp != stamp_) ++seen_;
    s.stamp = stamp_;
    return before;
}
