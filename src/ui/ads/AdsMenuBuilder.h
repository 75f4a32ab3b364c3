#pragma once

class Canvas;
class FreeRewardsPopup;

// The main menu's ads: the video button on the top bar with the free-rewards popup it opens, the
// video-not-ready notice, the second ad network's controller and the ad overlay.
class AdsMenuBuilder {
  public:
    // Right end of the top bar, after the skip counter.
    static constexpr float buttonX = 1216.0f;
    // Drawing order of the popups' canvas: above the top bar, under the shared message popup.
    static constexpr int popupsOrder = 90;

    static FreeRewardsPopup& build(Canvas& topBar);
};
