#pragma once

// The result screen's "next" asks the menu to open the level map on the chosen level; the request outlives
// the level scene it came from, and the next level started clears it.
class NextLevelRequest {
  public:
    static void request() { requested_ = true; }
    static void clear() { requested_ = false; }
    static bool requested() { return requested_; }

  private:
    static bool requested_;
};
