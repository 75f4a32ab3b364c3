/*
 * Builds the free rewards menu: a popup with one tile per offer, the notice for a video that is
 * not ready, and the top bar button that opens the popup. Both popups come from popupRoot, which
 * makes the common frame, and then add their own content and wire it in. The ad network controller
 * and the ad overlay are built last, so one call to build() sets up the whole ad side of a scene.
 */
#include "ui/ads/AdsMenuBuilder.h"

#include <string>
#include <vector>

#include "model/ads/AdNetworkController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "ui/ads/AdOverlay.h"
#include "ui/ads/FreeRewardsPopup.h"
#include "ui/ads/MyVideoNotReady.h"
#include "ui/ads/ShowRewardButton.h"

namespace {

using TD = RectTransformData;

constexpr Color dimmer{0, 0, 0, 0.6f};
constexpr Color dimText{0.8f, 0.8f, 0.8f, 1.0f};

// One tile of the popup: name is the tile's object name in the scene, label the text the player
// reads.
struct Offer {
    TypeAds type;
    const char* name;
    const char* label;
    const char* icon;
};
// The order here is the order of the tiles from left to right. The row is laid out for four, so a
// fifth entry needs a new width sum in buildFreeRewards.
constexpr Offer offers[] = {
    {TypeAds::Coin, "Gold", "Gold", "icon/gold"},
    {TypeAds::Ruby, "Ruby", "Ruby", "icon/ruby"},
    {TypeAds::Skip, "Skip", "Skip", "icon/skip"},
    {TypeAds::Energy, "Energy", "Energy", "icon/energy"},
};

// A popup root: hidden until opened, dimmed behind, with the shared open and close animation and click.
template <class T>
T& popupRoot(Canvas& canvas, const std::string& name, float w, float h, bool startHidden,
             RectTransform*& panelOut) {
    // The root fills the canvas and carries the popup component, while the content goes into the
    // centred panel returned through panelOut. The dimmer is made first and so lies behind the
    // panel.
    RectTransform& root = UIBuilder::panel(canvas, name, TD::stretch());
    GameObject& obj = root.gameObject();
    if (startHidden) obj.setActive(false);
    UIBuilder::image(root, "Dimmer", TD::stretch(), "", dimmer);
    RectTransform& panel = UIBuilder::panel(root, "Panel", TD::centered(w, h));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame");
    // Both states run 0.3 seconds and do not loop.
    Animator& animator = obj.addComponent<Animator>(
        std::vector<Animator::State>{{"popupOpen", 0.3f, false}, {"popupClose", 0.3f, false}});
    AudioSource& audio = obj.addComponent<AudioSource>();
    audio.setClip(AudioClips::get("ui/click"));
    panelOut = &panel;
    T& popup = obj.addComponent<T>();
    // The frame is wired here, the popup's own parts by the caller afterwards; a popup needs both.
    popup.wireFrame({&animator, &obj, &audio});
    return popup;
}

Button& closeButton(RectTransform& panel, float x, float y) {
    return UIBuilder::button(panel, "Close", TD::at(x, y, 56, 56), "ui/button-close", "X", 28);
}

FreeRewardsPopup& buildFreeRewards(Canvas& canvas) {
    constexpr float w = 880, h = 440;
    RectTransform* panel = nullptr;
    FreeRewardsPopup& popup = popupRoot<FreeRewardsPopup>(canvas, "FreeRewards", w, h, true, panel);
    UIBuilder::text(*panel, "Title", TD::at(0, 20, w, 50), "Free rewards", 36);
    UIBuilder::text(*panel, "Subtitle", TD::at(0, 70, w, 34), "Watch a short video to get a reward", 22,
                    dimText);
    FreeRewardsPopup::Parts parts;
    constexpr float tileW = 190, gap = 14;
    // Centres the row: 880 - 4 * 190 - 3 * 14 leaves 78, so the first tile starts at x 39, the
    // next at 243, and the last ends at 841.
    const float left = (w - 4 * tileW - 3 * gap) / 2;
    for (size_t i = 0; i < std::size(offers); ++i) {
        const Offer& offer = offers[i];
        const float x = left + static_cast<float>(i) * (tileW + gap);
        RectTransform& tile = UIBuilder::panel(*panel, offer.name, TD::at(x, 124, tileW, 280));
        UIBuilder::image(tile, "Back", TD::stretch(), "ui/reward-tile", Color{0.16f, 0.18f, 0.26f, 1});
        UIBuilder::image(tile, "Icon", TD::at(55, 20, 80, 80), offer.icon);
        // The amount comes from ShowRewardButton rather than the table, so the tile and the
        // button's rule share one source.
        UIBuilder::text(tile, "Amount", TD::at(0, 108, tileW, 44),
                        "+" + std::to_string(ShowRewardButton::amountFor(offer.type)), 34, Color::yellow());
        UIBuilder::text(tile, "Label", TD::at(0, 150, tileW, 32), offer.label, 24, dimText);
        Button& watch =
            UIBuilder::button(tile, "Watch", TD::at(20, 200, 150, 60), "ui/button-green", "Watch", 26);
        // The component sits on the Watch button's own object, so the reference caught by the
        // listener stays good as long as the button does.
        ShowRewardButton& reward = watch.gameObject().addComponent<ShowRewardButton>();
        reward.wire({.button = &watch, .typeAds = offer.type});
        watch.onClick.addListener([&reward] { reward.onClick(); });
        parts.offers.push_back(&reward);
    }
    // 880 - 72 puts the button at x 808; being 56 wide, it keeps 16 from the right edge, the same
    // as from the top.
    parts.close = &closeButton(*panel, w - 72, 16);
    parts.close->onClick.addListener([&popup] { popup.close(); });
    popup.wire(parts);
    return popup;
}

MyVideoNotReady& buildVideoNotReady(Canvas& canvas) {
    constexpr float w = 600, h = 300;
    RectTransform* panel = nullptr;
    // Shown while the scene wakes: the notice registers itself and then hides.
    MyVideoNotReady& notice = popupRoot<MyVideoNotReady>(canvas, "VideoNotReady", w, h, false, panel);
    UIBuilder::image(*panel, "Icon", TD::at(w / 2 - 32, 30, 64, 64), "ui/arrow-right", dimText);
    UIBuilder::text(*panel, "Content", TD::at(40, 100, w - 80, 90), "Video not ready. Please wait!", 30);
    // 200 wide from x 200, so it is centred in the 600 wide panel.
    Button& close =
        UIBuilder::button(*panel, "Close", TD::at(w / 2 - 100, 206, 200, 64), "ui/button-green", "OK", 28);
    close.onClick.addListener([&notice] { notice.close(); });
    notice.wire({.close = &close});
    return notice;
}

} // namespace

// Adds the button to the caller's top bar but puts the popups on a canvas of their own, ordered by
// popupsOrder. The returned popup belongs to the scene.
FreeRewardsPopup& AdsMenuBuilder::build(Canvas& topBar) {
    Canvas& canvas = UIBuilder::canvas("AdsCanvas", popupsOrder);
    FreeRewardsPopup& popup = buildFreeRewards(canvas);
    buildVideoNotReady(canvas);

    // A round video button with a play mark.
    Button& open =
        UIBuilder::button(topBar, "FreeRewardsButton", TD::at(buttonX, 12, 56, 56), "ui/button-video");
    Image& play = UIBuilder::image(open, "Play", TD::at(16, 12, 30, 32), "ui/arrow-right");
    // The mark lies over the button, so it must let presses through to it.
    play.setRaycastTarget(false);
    open.onClick.addListener([&popup] { popup.open(); });

    AdNetworkController::build();
    AdOverlay::build();
    return popup;
}
