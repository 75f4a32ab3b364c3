#pragma once
#include "platform/core/Current.h"
#include "ui/menu/Notifier.h"

// The events entry: lit while a growth, VIP or daily gift waits.
class EventNotifier : public Notifier {
  public:
    static EventNotifier* current();

    void setUI() override;

  private:
    static Current<EventNotifier> current_;
};
