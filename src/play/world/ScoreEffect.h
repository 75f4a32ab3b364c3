#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class NumberDisplay;

// A ring of number displays so quick hits each get their own floating number.
class ScoreEffect : public Behaviour {
  public:
    // Joins the ring at its end (builders).
    void addDisplay(NumberDisplay* display) { txts_.push_back(display); }
    // The display the last number went to; none before the first.
    NumberDisplay* txtSave() const { return txtSave_; }

    // White digits on the first display of the ring, which then moves to the end.
    void showEffect(int value);
    // The same in red, for critical hits.
    void showEffectOneHit(int value);

  private:
    NumberDisplay* next();

    std::vector<NumberDisplay*> txts_;
    NumberDisplay* txtSave_ = nullptr;
};
