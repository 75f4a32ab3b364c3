#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The video gift entry: lit while a video gift can be collected.
class VidGiftNotifier : public Notifier {
  public:
    static VidGiftNotifier* current();

    void setUI() override;
    // Set on creation, so a badge behind a closed screen is reached too.
    VidGiftNotifier() { current_.set(this); }
    ~VidGiftNotifier() override { current_.clear(this); }

  private:
    static Current<VidGiftNotifier> current_;
};
