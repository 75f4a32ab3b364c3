#pragma once
#include "ui/menu/Notifier.h"
#include "platform/core/Current.h"

// The events entry: lit while a growth, VIP or daily gift waits.
class EventNotifier : public Notifier {
  public:
    static EventNotifier* current();

    void setUI() override;

  private:
    static Current<EventNotifier> current_;
};
