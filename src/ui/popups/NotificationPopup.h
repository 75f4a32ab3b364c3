#pragma once
#include <functional>
#include <string>

#include "model/data/Notices.h"
#include "platform/core/Current.h"
#include "ui/popups/PopupsBase.h"

class Button;
class Image;
class Text;
class Transform;

// The single message popup other screens use to tell the player things ("You need", "Video not ready...").
// Each onShow replaces whatever the OK button did before.
class NotificationPopup : public PopupsBase {
  public:
    // The message popup of the loaded scene; set when it is created, cleared when it goes.
    static NotificationPopup* current() { return current_.get(); }

    struct Parts {
        Text* txtContent = nullptr;
        Text* txtValue = nullptr;
        Image* img = nullptr;
        Button* btnOk = nullptr;
    };

    NotificationPopup();
    ~NotificationPopup() override;

    // Content, value and icon; OK closes.
    void onShow(const std::string& content, const std::string& value, const std::string& img);
    // As above; OK runs the action, then closes.
    void onShow(const std::string& content, const std::string& value, const std::string& img,
                std::function<void()> action);
    // Content only, no icon; OK closes.
    void onShow(const std::string& content);
    // Content only; OK closes first, then runs the action.
    void onShow(const std::string& content, std::function<void()> action);

    // The popup open (its `parent` active).
    bool isShowing() const;

    // Enter or Space press OK, as a click would.
    void update() override;

    const Parts& parts() const { return parts_; }

    // Makes the popup under the given canvas (hidden): dimmer, panel, texts, icon and OK button, centred in
    // the 1280x720 canvas. Returns its root (`parent`).
    static GameObject& build(Transform& canvas);

  private:
    void fill(const std::string& content, const std::string& value, const std::string* sprite);

    Parts parts_;
    Connection noticeListener_;
    // Keys count from the frame after the popup showed: the key that opened it must not close it.
    bool armed_ = false;

    static Current<NotificationPopup> current_;
};
