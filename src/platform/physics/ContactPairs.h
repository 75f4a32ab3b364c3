#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The pairs of colliders that overlapped at the last step and at this one, as a hash table of pair keys
// stamped with the step that last saw them, so a step costs what it finds rather than a sort of it all.
// Key 0 is never a pair (collider ids start at 1).
class ContactPairs {
  public:
    // Starts a step: what was seen until now becomes "the last step".
    void nextStep();
    // Records the pair as overlapping this step; true when it overlapped at the last step too and
    // neither collider left the world in between (the caller knows that: `leftBetween`).
    // Inline: a level asks it for every overlapping pair at every step.
    bool see(uint64_t key, bool leftBetween) {
        if ((used_ + 1) * 2 > slots_.size()) grow();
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
    // The step now running, or the last one; a collider that leaves the world notes it, and it left
    // between the last step and this one when its note is stamp() - 1.
    uint32_t stamp() const { return stamp_; }

  private:
    struct Slot {
        uint64_t key = 0;
        uint32_t stamp = 0;
    };
    void rebuild(std::size_t capacity);
    void grow();
    static std::size_t slotOf(uint64_t key, std::size_t mask) {
        // Ids are small consecutive numbers: mix them before masking.
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<std::size_t>(key) & mask;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;     // slots holding a key, stale or not
    std::size_t lastSeen_ = 0; // keys stamped by the last step
    std::size_t seen_ = 0;     // keys stamped by this step
    uint32_t stamp_ = 1;
};
