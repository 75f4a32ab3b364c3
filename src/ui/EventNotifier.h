#pragma once
#include "ui/Notifier.h"
#include "ui/SceneInstance.h"

// The events entry: lit while a growth, VIP or daily gift waits.
class EventNotifier : public Notifier {
  public:
    static EventNotifier* Instance();

    void setUI() override;

  private:
    static SceneInstance<EventNotifier> instance_;
};
