#pragma once
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// One line of text the player types. Its text is always valid UTF-8 without control characters and at
// most characterLimit characters (code points; 0 means no limit), however it was set, since it ends up
// in saved records. It shows itself in its text component (tags shown as typed) and shows the
// placeholder only while empty.
class InputField : public Selectable {
  public:
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cleaned and cut to the limit; notifies only on a change.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    int characterLimit() const { return characterLimit_; }
    // Cuts the current text if it is longer (and notifies).
    void setCharacterLimit(int limit);

    // Typing, from the front-end or the pilot: only while usable, and only what fits under the limit.
    // Returns whether the text changed.
    bool typeText(std::string_view typed);
    // Removes the last character; only while usable.
    bool backspace();

    // Focus: where typing goes. Taking it ends the edit of the field that had it.
    void activate();
    bool isFocused() const { return focused_; }
    // The player is done (Return, or focus moved away): gives up focus and raises onEndEdit.
    void endEdit();
    // The field holding focus in the loaded scenes, or null.
    static InputField* focusedField();

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* placeholder);

    void onDisable() override { focused_ = false; }

    // Valid UTF-8 only, control characters removed, at most `limit` code points (0: any number).
    static std::string clean(std::string_view text, int limit);
    static int characterCount(std::string_view utf8);

  private:
    // Returns whether it changed.
    bool assign(std::string_view text);
    void show();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
};
