/*
 * Draws the simulated ads and passes the player's close press back to them. Each late update takes
 * a fresh snapshot of the two ad services and copies it to the widgets, so the overlay holds no ad
 * state of its own and cannot drift from the services. build() makes the widgets hidden and hands
 * them over through wire(); until then every part is null and refresh() skips it.
 */
#include "ui/ads/AdOverlay.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/services/AdNetworkServices.h"
#include "platform/services/AdServices.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/services/SimulatedAdProvider.h"
#include "platform/ui/UIBuilder.h"
#include "ui/menu/EscapeCloser.h"

namespace {

using TD = RectTransformData;

// Above every canvas of the scenes, those a tour lifts included.
constexpr int overlayLayer = 10;

// One frame's view of the running ad, the same for both services; the defaults mean that no ad
// plays.
struct Playing {
    bool showing = false;
    bool video = false;
    int secondsLeft = 0;
    float done = 0.0f; // 0..1 of the ad played
};

// The mediation is asked first, and the network only when the mediation is absent or shows
// nothing. closeAd() keeps the same order, so the ad that is drawn is the one that gets closed.
Playing playing() {
    Playing p;
    if (SimulatedAdProvider* mediation = AdServices::simulated(); mediation && mediation->isShowing()) {
        p.showing = true;
        p.video = mediation->showing() == SimulatedAdProvider::Showing::Reward;
        p.secondsLeft = mediation->secondsLeft();
        // With 12 of 30 seconds left, done is 1 - 12/30 = 0.6. A length of zero leaves it at 0 and
        // avoids the division.
        if (mediation->length() > 0) p.done = 1.0f - mediation->timeLeft() / mediation->length();
    } else if (SimulatedAdNetwork* network = AdNetworkServices::simulated();
               network && network->isShowing()) {
        p.showing = true;
        p.video = network->showingKind() == SimulatedAdNetwork::Kind::RewardedVideo;
        p.secondsLeft = network->secondsLeft();
        if (network->length() > 0) p.done = 1.0f - network->timeLeft() / network->length();
    }
    // Keeps the bar within its ends if the time left runs below zero or above the length.
    p.done = std::clamp(p.done, 0.0f, 1.0f);
    return p;
}

} // namespace

void AdOverlay::lateUpdate() {
    refresh();
}

void AdOverlay::refresh() {
    const Playing p = playing();
    // Switched only on a change, so a steady state costs no setActive call each frame.
    if (parts_.ad && parts_.ad->activeSelf() != p.showing) parts_.ad->setActive(p.showing);
    if (p.showing) {
        if (parts_.kind) parts_.kind->setText(p.video ? "REWARDED VIDEO" : "ADVERTISEMENT");
        const std::string seconds = std::to_string(p.secondsLeft) + " s";
        if (parts_.countdown)
            parts_.countdown->setText(p.video ? "Reward in " + seconds : "Closes in " + seconds);
        if (parts_.progress) parts_.progress->setFillAmount(p.done);
        if (parts_.hint) parts_.hint->setText(p.video ? closeHint : interHint);
    }
    // The banner is read apart from the ad, so both can be up at once; only the mediation has one.
    const SimulatedAdProvider* mediation = AdServices::simulated();
    const bool banner = mediation && mediation->bannerShown();
    if (parts_.banner && parts_.banner->activeSelf() != banner) parts_.banner->setActive(banner);
}

void AdOverlay::closeAd() {
    if (SimulatedAdProvider* mediation = AdServices::simulated(); mediation && mediation->isShowing()) {
        mediation->closeEarly();
    } else if (SimulatedAdNetwork* network = AdNetworkServices::simulated();
               network && network->isShowing()) {
        network->closeEarly();
    }
    // Redraws at once, so the press shows its effect without waiting for the next late update.
    refresh();
}

AdOverlay& AdOverlay::build() {
    Canvas& canvas = UIBuilder::canvas("AdOverlayCanvas");
    // Set on the overlay's own canvas, which is what lifts both the banner and the ad over the
    // scene.
    canvas.setSortingLayer(overlayLayer);
    AdOverlay& overlay = canvas.gameObject().addComponent<AdOverlay>();
    Parts parts;

    // The banner: a standard strip at the bottom centre; it catches the presses on it, as a real one does.
    RectTransform& banner = UIBuilder::panel(canvas, "Banner", TD::at(340, 640, 600, 80));
    UIBuilder::image(banner, "Back", TD::stretch(), "ui/ad-banner", Color{0.95f, 0.95f, 0.9f, 1});
    UIBuilder::image(banner, "Tag", TD::at(10, 10, 50, 26), "", Color{1.0f, 0.78f, 0.2f, 1});
    UIBuilder::text(banner, "TagText", TD::at(10, 10, 50, 26), "AD", 18, Color{0.1f, 0.1f, 0.1f, 1});
    UIBuilder::text(banner, "Text", TD::at(70, 0, 520, 80), "Test banner", 28, Color{0.15f, 0.15f, 0.2f, 1});
    banner.gameObject().setActive(false);
    parts.banner = &banner.gameObject();

    // The ad itself: the dimmer catches every press, so nothing under the ad can be used while it plays.
    RectTransform& ad = UIBuilder::panel(canvas, "Ad", TD::stretch());
    // Built before the panel, so the panel with its close button lies over the dimmer and still
    // gets its presses.
    UIBuilder::image(ad, "Dimmer", TD::stretch(), "", Color{0, 0, 0, 0.85f});
    RectTransform& panel = UIBuilder::panel(ad, "Panel", TD::centered(820, 500));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame");
    parts.kind = &UIBuilder::text(panel, "Kind", TD::at(40, 24, 500, 40), "", 24, Color{0.8f, 0.8f, 0.8f, 1},
                                  Text::Alignment::MiddleLeft);
    parts.close = &UIBuilder::button(panel, "Close", TD::at(736, 20, 56, 56), "ui/button-close", "X", 28);
    // The "screen" the ad plays on.
    RectTransform& screen = UIBuilder::panel(panel, "Screen", TD::at(60, 84, 700, 260));
    UIBuilder::image(screen, "Back", TD::stretch(), "", Color{0.05f, 0.06f, 0.1f, 1});
    UIBuilder::image(screen, "PlayBack", TD::at(295, 40, 110, 110), "ui/btn-play");
    UIBuilder::image(screen, "Play", TD::at(325, 65, 60, 60), "ui/arrow-right");
    UIBuilder::text(screen, "Title", TD::at(0, 160, 700, 60), "Test ad", 40);
    parts.countdown = &UIBuilder::text(panel, "Countdown", TD::at(60, 356, 700, 44), "", 30, Color::yellow());
    UIBuilder::image(panel, "ProgressBack", TD::at(60, 404, 700, 16), "", Color{0.25f, 0.25f, 0.3f, 1});
    // Same rectangle as ProgressBack and built after it, so the filled part covers the track and
    // the rest of the track shows through.
    parts.progress =
        &UIBuilder::image(panel, "Progress", TD::at(60, 404, 700, 16), "", Color{1.0f, 0.78f, 0.2f, 1});
    parts.progress->setFillAmount(0.0f);
    parts.hint =
        &UIBuilder::text(panel, "Hint", TD::at(60, 430, 700, 44), "", 22, Color{0.8f, 0.8f, 0.8f, 1});
    // Hidden until refresh() finds an ad; the texts left empty above are filled in by that same
    // call.
    ad.gameObject().setActive(false);
    parts.ad = &ad.gameObject();

    parts.close->onClick.addListener([&overlay] { overlay.closeAd(); });
    // Marks the button for EscapeCloser, so that the escape key can use it as well.
    EscapeCloser::mark(*parts.close);
    overlay.wire(parts);
    return overlay;
}
