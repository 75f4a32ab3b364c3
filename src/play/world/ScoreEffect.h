#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class NumberDisplay;

// A ring of number displays so quick hits each get their own floating number.
class ScoreEffect : public Behaviour {
  public:
    std::vector<NumberDisplay*> txts;
    NumberDisplay* txtSave = nullptr;

    // White digits on the first display of the ring, which then moves to the end.
    void showEffect(int value);
    // The same in red, for critical hits.
    void showEffectOneHit(int value);

  private:
    NumberDisplay* next();
};
