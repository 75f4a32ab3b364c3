#pragma once
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Vec2.h"

class Behaviour;
class GameObject;

// Short calls for screen builders: each makes an object under the parent (in the parent's scene) with a
// RectTransform and the widget, and returns the widget. Its object is widget.gameObject().
class UIBuilder {
  public:
    // Any object, or any component of one (a canvas, a panel, a widget).
    class Parent {
      public:
        Parent(GameObject& obj) : object_(&obj) {}
        Parent(const Behaviour& component);
        GameObject* object() const { return object_; }

      private:
        GameObject* object_;
    };

    // A root canvas at the given drawing order (or a nested one, under parent).
    static Canvas& canvas(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr);
    // An empty container.
    static RectTransform& panel(Parent parent, const std::string& name, const RectTransformData& rect);
    static Text& text(Parent parent, const std::string& name, const RectTransformData& rect,
                      std::string content, int fontSize = 24, Color color = Color::white(),
                      Text::Alignment alignment = Text::Alignment::MiddleCenter);
    static Image& image(Parent parent, const std::string& name, const RectTransformData& rect,
                        std::string sprite, Color color = Color::white());
    // An image that is a button, with a child "Label" text filling it when label is not empty.
    static Button& button(Parent parent, const std::string& name, const RectTransformData& rect,
                          std::string sprite, std::string label = "", int fontSize = 24);
    // The "Label" child that button() made, or null.
    static Text* labelOf(const Button& button);
    // A box image with a child "Checkmark" image shown while on.
    static Toggle& toggle(Parent parent, const std::string& name, const RectTransformData& rect,
                          std::string sprite, std::string checkSprite, bool isOn);
    // A bar image with the children "Fill" (a horizontal fill) and "Handle" (a square knob at the value).
    static Slider& slider(Parent parent, const std::string& name, const RectTransformData& rect,
                          float minValue, float maxValue, float value);
    // A scroll view with a child "Viewport" filling it and, under that, "Content" of contentSize at the
    // viewport's top-left corner; add the items under scroll.content().
    static ScrollRect& scrollView(Parent parent, const std::string& name, const RectTransformData& rect,
                                  Vec2 contentSize, bool horizontal, bool vertical);
    // A box with the children "Text" (what is typed) and "Placeholder" (shown while empty).
    static InputField& inputField(Parent parent, const std::string& name, const RectTransformData& rect,
                                  std::string placeholder, int characterLimit = 0, int fontSize = 24);
};
