#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

// An on/off switch; its graphic (a check mark) is shown while it is on.
class Toggle : public Selectable {
  public:
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Notifies only on a change.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    // A press: flips it when usable; says whether it did.
    bool click();

    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);

  private:
    void showState();

    bool isOn_ = false;
    Handle<Graphic> graphic_;
};
