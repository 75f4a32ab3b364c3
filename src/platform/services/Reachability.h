#pragma once

// Whether the device has any network. Desktop and tests say yes unless told otherwise.
class Reachability {
  public:
    static bool isReachable() { return reachable_; }
    static void setReachable(bool reachable) { reachable_ = reachable; }
    static void resetStatics() { reachable_ = true; }

  private:
    static bool reachable_;
};
