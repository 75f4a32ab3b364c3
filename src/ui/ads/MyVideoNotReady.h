#pragma once
#include "platform/core/Current.h"
#include "ui/popups/PopupsBase.h"

class Button;

// The notice that no rewarded video is ready yet. It registers itself and hides when created; a reward
// button shows it, and its close button hides it again.
class MyVideoNotReady : public PopupsBase {
  public:
    static MyVideoNotReady* current() { return current_.find(); }

    struct Parts {
        Button* close = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void awake() override;
    void onDestroy() override;

    // Shows the notice.
    void SetActive();
    void close();
    bool isShowing() const;

  private:
    Parts parts_;
    static Current<MyVideoNotReady> current_;
};
