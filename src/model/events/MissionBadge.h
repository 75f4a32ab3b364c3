#pragma once
#include <functional>
#include <utility>

// The missions badge's redraw, reached from the mission and achievement records without them knowing
// the menu: the badge sets it while it exists and clears it when it goes.
class MissionBadge {
  public:
    static void setRedraw(std::function<void()> redraw) { redraw_() = std::move(redraw); }
    static void redraw() {
        if (redraw_()) redraw_()();
    }

  private:
    static std::function<void()>& redraw_() {
        static std::function<void()> fn;
        return fn;
    }
};
