/*
 * Keeps a field's text valid while it is set, typed or erased. Changes funnel through assign,
 * which cleans the text, stores it and refreshes the linked components; setText adds the change
 * notification on top, and typeText, backspace and setCharacterLimit go through it. Focus is a
 * flag on each field, and activate keeps it to one holder by ending the other field's edit first.
 */
#include "platform/ui/InputField.h"

#include "platform/core/SceneManager.h"

namespace {

// Lead bytes of well-formed UTF-8 and the range their second byte must fall in; this leaves out
// overlong forms, surrogates and values past U+10FFFF.
struct LeadByte {
    unsigned char first, last; // lead byte range
    std::size_t length;
    unsigned char secondMin, secondMax;
};
constexpr LeadByte leadBytes[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// Length of the well-formed sequence at s[i], or 0 when there is none.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    // Continuation bytes and leads such as 0xC0 or 0xF5 match no table row, so they fall through
    // to 0.
    if (byte(i) < 0x80) return 1;
    for (const LeadByte& lead : leadBytes) {
        if (byte(i) < lead.first || byte(i) > lead.last) continue;
        // Must come before the reads below: a sequence cut off by the end of the text counts as
        // malformed.
        if (i + lead.length > s.size()) return 0;
        if (byte(i + 1) < lead.secondMin || byte(i + 1) > lead.secondMax) return 0;
        for (std::size_t k = 2; k < lead.length; ++k)
            if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
        return lead.length;
    }
    return 0;
}

bool isControl(std::string_view s, std::size_t i, std::size_t length) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (length == 1) return c < 0x20 || c == 0x7F;
    // U+0080..U+009F
    return length == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

} // namespace

// Malformed bytes are skipped one at a time, so decoding picks up again at the next valid
// sequence. With limit 2, "a\tbc" becomes "ab".
std::string InputField::clean(std::string_view text, int limit) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (!isControl(text, i, length)) {
            // Tested only when a character is about to be kept, so dropped control characters do
            // not use up the limit.
            if (limit > 0 && count == limit) break;
            out.append(text.substr(i, length));
            ++count;
        }
        i += length;
    }
    return out;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), which equals the code points only
// for valid UTF-8: C3 A9 counts as 1.
int InputField::characterCount(std::string_view utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool InputField::assign(std::string_view text) {
    std::string cleaned = clean(text, characterLimit_);
    // Compared after cleaning, so input that differs only in removed characters is no change.
    const bool changed = cleaned != text_;
    text_ = std::move(cleaned);
    show();
    return changed;
}

void InputField::setText(std::string_view text) {
    // Listeners run once the text is stored and shown.
    if (assign(text)) onValueChanged.emit(text_);
}

void InputField::setTextWithoutNotify(std::string_view text) {
    assign(text);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    // Passing a view of text_ itself is fine, as clean builds a separate string before text_ is
    // replaced.
    setText(text_);
}

bool InputField::typeText(std::string_view typed) {
    if (!isUsable()) return false;
    const std::string before = text_;
    // The typed part goes at the end, so the limit cuts it and not the existing text: with limit
    // 5, "abcd" plus "xyz" gives "abcdx".
    setText(text_ + std::string(typed));
    return text_ != before;
}

bool InputField::backspace() {
    if (!isUsable() || text_.empty()) return false;
    std::size_t end = text_.size() - 1;
    // Steps back over continuation bytes to the lead byte, so a whole code point goes. For 61 C3
    // A9, end moves from 2 to 1 and 61 remains.
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
        --end;
    setText(std::string_view(text_).substr(0, end));
    return true;
}

void InputField::activate() {
    // Returning when already focused keeps the field from finding itself below and ending its own
    // edit.
    if (!isUsable() || focused_) return;
    if (InputField* other = focusedField()) other->endEdit();
    focused_ = true;
}

void InputField::endEdit() {
    // Cleared before the signal, so listeners already see the field without focus.
    focused_ = false;
    onEndEdit.emit(text_);
}

InputField* InputField::focusedField() {
    for (InputField* field : SceneManager::findObjectsOfType<InputField>())
        if (field->focused_) return field;
    return nullptr;
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    // What the player typed is shown as typed, tags and all.
    if (text) text->setRichText(false);
    show();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    show();
}

void InputField::show() {
    // Either component may be unset, hence the null checks.
    if (Text* t = textComponent_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}
