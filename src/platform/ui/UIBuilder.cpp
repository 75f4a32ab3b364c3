/*
 * Assembles widgets out of objects and components. The simple calls make one object through
 * makeObject and add a component to it; the composite ones reuse image, text and panel for the box
 * and its children, then hand those children to the controlling component. That component sits on
 * the same object as the box image, so a press that hits the image finds its handler there.
 */
#include "platform/ui/UIBuilder.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace {

GameObject& makeObject(GameObject* parent, const std::string& name, const RectTransformData& rect) {
    GameObject& obj = SceneManager::createObject(name, parent);
    // The RectTransform goes on before the caller adds a widget, and panel() relies on finding it
    // here.
    obj.addComponent<RectTransform>(rect);
    return obj;
}

constexpr Color panelGrey{0.15f, 0.15f, 0.15f, 0.9f};
constexpr Color fillGreen{0.2f, 0.8f, 0.2f, 1.0f};
constexpr Color hintGrey{0.6f, 0.6f, 0.6f, 1.0f};

} // namespace

// Lets the result of one call serve directly as the parent of the next, as in image(box, ...).
// Only a bare pointer is kept, so the object must outlive the Parent.
UIBuilder::Parent::Parent(const Behaviour& component) : object_(&component.gameObject()) {
}

Canvas& UIBuilder::canvas(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject& obj = SceneManager::createObject(name, parent);
    Canvas& canvas = obj.addComponent<Canvas>(sortingOrder);
    // Under another canvas it is only worth making if it sorts by its own order.
    if (parent) canvas.setOverrideSorting(true);
    return canvas;
}

RectTransform& UIBuilder::panel(Parent parent, const std::string& name, const RectTransformData& rect) {
    return *makeObject(parent.object(), name, rect).getComponent<RectTransform>();
}

Text& UIBuilder::text(Parent parent, const std::string& name, const RectTransformData& rect,
                      std::string content, int fontSize, Color color, Text::Alignment alignment) {
    Text& text = makeObject(parent.object(), name, rect).addComponent<Text>(std::move(content));
    text.setFontSize(fontSize);
    text.setColor(color);
    text.setAlignment(alignment);
    return text;
}

Image& UIBuilder::image(Parent parent, const std::string& name, const RectTransformData& rect,
                        std::string sprite, Color color) {
    Image& image = makeObject(parent.object(), name, rect).addComponent<Image>(std::move(sprite));
    image.setColor(color);
    return image;
}

Button& UIBuilder::button(Parent parent, const std::string& name, const RectTransformData& rect,
                          std::string sprite, std::string label, int fontSize) {
    Image& face = image(parent, name, rect, std::move(sprite));
    Button& button = face.gameObject().addComponent<Button>();
    // Text is not a raycast target by default, so presses over the label land on the face. An
    // empty label creates no child, and labelOf then finds none.
    if (!label.empty()) text(face, "Label", RectTransformData::stretch(), std::move(label), fontSize);
    return button;
}

Text* UIBuilder::labelOf(const Button& button) {
    // The name must stay the same as the one button() gives its text child.
    Transform* label = button.transform().find("Label");
    return label ? label->gameObject().getComponent<Text>() : nullptr;
}

Toggle& UIBuilder::toggle(Parent parent, const std::string& name, const RectTransformData& rect,
                          std::string sprite, std::string checkSprite, bool isOn) {
    Image& box = image(parent, name, rect, std::move(sprite));
    Toggle& toggle = box.gameObject().addComponent<Toggle>();
    Image& check = image(box, "Checkmark", RectTransformData::stretch(4, 4, 4, 4), std::move(checkSprite));
    // Presses on the mark belong to the box.
    check.setRaycastTarget(false);
    toggle.setIsOnWithoutNotify(isOn);
    // The state was set while no graphic was attached, so it is this call that enables or disables
    // the mark to match isOn.
    toggle.setGraphic(&check);
    return toggle;
}

Slider& UIBuilder::slider(Parent parent, const std::string& name, const RectTransformData& rect,
                          float minValue, float maxValue, float value) {
    Image& bar = image(parent, name, rect, "", panelGrey);
    // The slider shares the bar's object because setValueFromPoint measures a press against the
    // rect of its own object.
    Slider& slider = bar.gameObject().addComponent<Slider>(minValue, maxValue, value);
    Image& fill = image(bar, "Fill", RectTransformData::stretch(), "", fillGreen);
    fill.setRaycastTarget(false);
    // The knob is a square as tall as sizeDelta.y, so 30 gives 30 by 30. A zero or negative
    // sizeDelta.y gives no usable size, and 24 is used instead.
    const float knob = rect.sizeDelta.y > 0 ? rect.sizeDelta.y : 24.0f;
    Image& handle = image(bar, "Handle", RectTransformData::anchored({0.0f, 0.5f}, {knob, knob}), "");
    // Centred on its anchor, which the slider moves along the bar.
    handle.gameObject().getComponent<RectTransform>()->setPivot(Vec2::half());
    handle.setRaycastTarget(false);
    slider.setFillImage(&fill);
    // Attaching the handle places it at once: showValue sets the x of its anchors and pivot to the
    // normalized value, 0.25 for 25 in a range of 0 to 100. Of the pivot set above, only the y of
    // 0.5 remains.
    slider.setHandle(handle.gameObject().getComponent<RectTransform>());
    return slider;
}

ScrollRect& UIBuilder::scrollView(Parent parent, const std::string& name, const RectTransformData& rect,
                                  Vec2 contentSize, bool horizontal, bool vertical) {
    // A clear backing catches drags over the empty parts of the view.
    Image& back = image(parent, name, rect, "", Color::clear());
    ScrollRect& scroll = back.gameObject().addComponent<ScrollRect>();
    RectTransform& viewport = panel(back, "Viewport", RectTransformData::stretch());
    // The content hangs under the viewport rather than beside it. Without scaling, a content 500
    // wide in a viewport 300 wide can scroll by 200; one of 300 or less stays at its start.
    RectTransform& content =
        panel(viewport, "Content", RectTransformData::anchored(Vec2::zero(), contentSize));
    scroll.setViewport(&viewport);
    scroll.setContent(&content);
    // These switches limit what moveTo may shift; an axis that is off keeps its laid out place
    // even if the content is larger than the viewport.
    scroll.setHorizontal(horizontal);
    scroll.setVertical(vertical);
    return scroll;
}

InputField& UIBuilder::inputField(Parent parent, const std::string& name, const RectTransformData& rect,
                                  std::string placeholder, int characterLimit, int fontSize) {
    Image& box = image(parent, name, rect, "", panelGrey);
    InputField& field = box.gameObject().addComponent<InputField>();
    Text& typed = text(box, "Text", RectTransformData::stretch(10, 4, 10, 4), "", fontSize, Color::white(),
                       Text::Alignment::MiddleLeft);
    // Uses the same insets, font size and alignment as the typed text, so the hint appears where
    // the typing will.
    Text& hint = text(box, "Placeholder", RectTransformData::stretch(10, 4, 10, 4), std::move(placeholder),
                      fontSize, hintGrey, Text::Alignment::MiddleLeft);
    field.setCharacterLimit(characterLimit);
    field.setTextComponent(&typed);
    field.setPlaceholder(&hint);
    return field;
}
