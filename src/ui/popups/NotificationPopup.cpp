/*
 * Shows one message at a time in a panel with an OK button, fed by direct onShow calls or by
 * posted notices. Each onShow goes through fill, which sets the content, opens the popup and drops
 * the old button listeners, and then adds the listener for its own message. OK can be pressed by
 * button, Return or Space. build creates the objects and leaves the popup hidden; it still
 * receives notices, since the listener is connected in the constructor.
 */
#include "ui/popups/NotificationPopup.h"

#include <utility>

#include "model/data/Notices.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIBuilder.h"
#include "ui/menu/EscapeCloser.h"

Current<NotificationPopup> NotificationPopup::current_;

NotificationPopup::NotificationPopup() {
    // The popup built last becomes the current one.
    current_.set(this);
    // Notices posted by the level and the rules; only the current popup shows them.
    noticeListener_ = Notices::posted().connect([this](const Notice& notice) {
        // Every popup that exists hears each notice; this check keeps one notice from being shown
        // by several of them.
        if (current_.get() != this) return;
        // The sprite decides the form: without one, the notice's value is not shown and the icon
        // is hidden. onOk then decides whether OK does more than close.
        if (notice.sprite.empty()) {
            if (notice.onOk)
                onShow(notice.text, notice.onOk);
            else
                onShow(notice.text);
        } else if (notice.onOk) {
            onShow(notice.text, notice.value, notice.sprite, notice.onOk);
        } else {
            onShow(notice.text, notice.value, notice.sprite);
        }
    });
}

NotificationPopup::~NotificationPopup() {
    current_.clear(this);
}

bool NotificationPopup::isShowing() const {
    return frame().parent && frame().parent->activeSelf();
}

void NotificationPopup::update() {
    if (!isShowing() || !parts_.btnOk) return;
    // The first update after fill only arms the keys. Otherwise the Return or Space press that
    // opened the message could also confirm it in the same frame.
    if (!armed_) {
        armed_ = true;
        return;
    }
    if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::Space)) parts_.btnOk->click();
}

void NotificationPopup::fill(const std::string& content, const std::string& value,
                             const std::string* sprite) {
    if (parts_.txtContent) parts_.txtContent->setText(content);
    if (parts_.txtValue) parts_.txtValue->setText(value);
    // A null sprite hides the icon, and a later message with one shows it again.
    if (Image* img = parts_.img) {
        if (sprite) img->setSprite(*sprite);
        img->gameObject().setActive(sprite != nullptr);
    }
    // Must be read before the parent is activated below, after which it would be true for each
    // message.
    const bool wasOpen = isShowing();
    armed_ = false;
    cancelClose();
    if (frame().parent) frame().parent->setActive(true);
    // Shown again while it was closing: open it again rather than leave it at the end of "popupClose".
    if (wasOpen && frame().animator) frame().animator->play("popupOpen");
    // Without this, OK would also run the action of the message shown before. It comes last here,
    // so callers add their listener only after fill.
    if (parts_.btnOk) parts_.btnOk->onClick.removeAllListeners();
}

void NotificationPopup::onShow(const std::string& content, const std::string& value,
                               const std::string& sprite) {
    fill(content, value, &sprite);
    if (parts_.btnOk) parts_.btnOk->onClick.addListener([this] { onClose(); });
}

void NotificationPopup::onShow(const std::string& content, const std::string& value,
                               const std::string& sprite, std::function<void()> action) {
    fill(content, value, &sprite);
    if (parts_.btnOk)
        parts_.btnOk->onClick.addListener([this, action = std::move(action)] {
            // In this form the action runs while the message is still open, and the close follows.
            if (action) action();
            onClose();
        });
}

void NotificationPopup::onShow(const std::string& content) {
    fill(content, "", nullptr);
    if (parts_.btnOk) parts_.btnOk->onClick.addListener([this] { onClose(); });
}

void NotificationPopup::onShow(const std::string& content, std::function<void()> action) {
    fill(content, "", nullptr);
    if (parts_.btnOk)
        parts_.btnOk->onClick.addListener([this, action = std::move(action)] {
            // Closes first, unlike the form with a sprite: an action that posts another notice
            // then reopens the popup, instead of having its message closed right after.
            onClose();
            if (action) action();
        });
}

GameObject& NotificationPopup::build(Transform& canvas) {
    // Drawn in the order of the canvas it is given; the scene gives it the top one.
    RectTransform& root =
        UIBuilder::panel(canvas.gameObject(), "NotificationPopup", RectTransformData::stretch());
    // The dimmer catches presses so nothing under the message can be used while it is open.
    UIBuilder::image(root, "Dimmer", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(root, "Panel", RectTransformData::centered(640, 360));
    UIBuilder::image(panel, "Frame", RectTransformData::stretch(), "ui/popup-frame");
    Text& content = UIBuilder::text(panel, "Content", RectTransformData::at(40, 40, 560, 140), "", 30);
    Image& icon = UIBuilder::image(panel, "Icon", RectTransformData::at(228, 183, 64, 64), "icon/ruby");
    Text& value = UIBuilder::text(panel, "Value", RectTransformData::at(280, 183, 160, 64), "", 34,
                                  Color::yellow(), Text::Alignment::MiddleLeft);
    // Centred in the panel of width 640: 220 to the left, 200 for the button and 220 to the right.
    Button& ok =
        UIBuilder::button(panel, "OK", RectTransformData::at(220, 270, 200, 70), "ui/button-green", "OK", 30);
    // Lets the Escape key reach this popup through its OK button.
    EscapeCloser::mark(ok);

    GameObject& panelObj = panel.gameObject();
    // fill plays "popupOpen" by name, so a renamed state has to change there too.
    Animator& animator = panelObj.addComponent<Animator>(
        std::vector<Animator::State>{{"popupOpen", 0.3f, false}, {"popupClose", 0.3f, false}});
    AudioSource& audio = panelObj.addComponent<AudioSource>();
    audio.setClip(AudioClips::get("ui/click"));
    NotificationPopup& popup = panelObj.addComponent<NotificationPopup>();
    // The frame's parent is the root, not the panel that holds this component, so showing and
    // hiding take the dimmer along.
    popup.wireFrame({&animator, &root.gameObject(), &audio});
    popup.parts_ = {&content, &value, &icon, &ok};
    // Hidden only after everything is wired; fill activates this same root for the first message.
    root.gameObject().setActive(false);
    return root.gameObject();
}
