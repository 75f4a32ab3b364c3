#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

class Text;

// A label that counts whole seconds down on screen, then raises onFinish.
class CountDowner : public Behaviour {
public:
    Text* labelTime = nullptr;
    Signal<> onFinish;

    // Shows start, then one less each second of game time; at 0 raises onFinish and ends.
    Routine countDownCor(int start);
};
