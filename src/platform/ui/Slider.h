#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Vec2.h"

// A value between minValue and maxValue, left to right. It always holds a value inside the range
// (whole numbers when asked); its fill image and handle, when set, follow the value.
class Slider : public Selectable {
  public:
    Signal<float> onValueChanged;

    Slider() = default;
    Slider(float minValue, float maxValue, float value);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Re-clamps the value (and notifies if that moves it). A reversed range is taken the right way round;
    // a bound that is not a number is ignored.
    void setRange(float minValue, float maxValue);
    void setMinValue(float minValue) { setRange(minValue, maxValue_); }
    void setMaxValue(float maxValue) { setRange(minValue_, maxValue); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); notifies only on a change. Not a number is ignored.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float normalized);
    // A press or drag at a canvas point sets the value from its x across the slider; only when usable.
    bool setValueFromPoint(Vec2 canvasPoint);

    void setFillImage(Image* fill);
    // The handle's anchors are moved to the value's place across the slider.
    void setHandle(RectTransform* handle);

  private:
    float clampValue(float value) const;
    // Returns whether the value moved.
    bool assign(float value);
    void showValue();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Handle<Image> fill_;
    Handle<RectTransform> handle_;
};
