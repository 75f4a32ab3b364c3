/*
 * Builds the shared frame of a menu screen and finds its Back button again by name.
 */
#include "ui/builders/MenuScreenFrame.h"

#include "platform/core/GameObject.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/menu/MainMenu.h"

RectTransform& MenuScreenFrame::build(UIBuilder::Parent parent, const std::string& name,
                                      const std::string& title, MainMenu& menu) {
    RectTransform& frame = UIBuilder::panel(parent, name, RectTransformData::at(0, top, width, height));
    // The backdrop catches presses meant for the menu under it.
    UIBuilder::image(frame, "Backdrop", RectTransformData::stretch(), "ui/screen-back",
                     Color{0.08f, 0.08f, 0.12f, 1});
    UIBuilder::text(frame, "Title", RectTransformData::at(440, 10, 400, 56), title, 36);
    Button& back =
        UIBuilder::button(frame, "Back", RectTransformData::at(20, 10, 140, 56), "ui/button-back", "Back");
    GameObject* self = &frame.gameObject();
    // The listener keeps a reference to the menu, so the menu has to outlive the frame. Closing
    // goes through it rather than just hiding the panel.
    back.onClick.addListener([&menu, self] { menu.close(self); });
    EscapeCloser::mark(back);
    frame.gameObject().setActive(false);
    return frame;
}

Button* MenuScreenFrame::backOf(const RectTransform& frame) {
    // The name must match the one build() gives the button; if they differ, the result is null, as
    // it is for a frame without one.
    Transform* back = frame.transform().find("Back");
    return back != nullptr ? back->gameObject().getComponent<Button>() : nullptr;
}
