/*
 * Holds the table of actions with their default keys, tracks the current key of each, and handles
 * rebinding. `keys_[i]` belongs to `actionTable[i]`, and the lookups rely on that shared index. A
 * capture starts in `startCapture` and ends in `capture`, which passes a new key to `bind`, or in
 * a cancel or a restore. Listeners of `changed` are called after the new state is in place.
 */
#include "platform/input/KeyBindings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<KeyBindings::Action, KeyBindings::actionCount> actionTable = {{
    {"moveLeft", "Move left", KeyCode::LeftArrow, "Left"},
    {"moveRight", "Move right", KeyCode::RightArrow, "Right"},
    {"jump", "Jump", KeyCode::UpArrow, "Up"},
    {"attack", "Attack", KeyCode::V, "V"},
    {"skill1", "Skill 1", KeyCode::Alpha1, "1"},
    {"skill2", "Skill 2", KeyCode::Alpha2, "2"},
    {"skill3", "Skill 3", KeyCode::Alpha3, "3"},
    {"skill4", "Skill 4", KeyCode::Alpha4, "4"},
    {"skill5", "Skill 5", KeyCode::Alpha5, "5"},
}};

// Escape is not here: it cancels a capture and opens the pause.
constexpr std::array<std::string_view, 14> namedKeys = {
    "Left",      "Right",      "Up",          "Down",      "Space",      "Return",   "Tab",
    "Backspace", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt"};

// `keyOf` returns a reference, so its answer for an unknown action needs a string that outlives
// the call.
const std::string noKey;

} // namespace

const std::array<KeyBindings::Action, KeyBindings::actionCount>& KeyBindings::actions() {
    return actionTable;
}

bool KeyBindings::isKeyName(std::string_view key) {
    // Single characters must be capitals or digits: "V" passes, "v" does not.
    if (key.size() == 1) return (key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9');
    return std::find(namedKeys.begin(), namedKeys.end(), key) != namedKeys.end();
}

std::string KeyBindings::shortName(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> shorts = {{
        {"Left", "Lt"},
        {"Right", "Rt"},
        {"Up", "Up"},
        {"Down", "Dn"},
        {"Space", "Spc"},
        {"Return", "Ret"},
        {"Tab", "Tab"},
        {"Backspace", "Bksp"},
        {"Left Shift", "LShf"},
        {"Right Shift", "RShf"},
        {"Left Ctrl", "LCtl"},
        {"Right Ctrl", "RCtl"},
        {"Left Alt", "LAlt"},
        {"Right Alt", "RAlt"},
    }};
    for (const auto& [name, brief] : shorts)
        if (name == key) return std::string(brief);
    // Names outside the table, such as "V", come back unchanged.
    return std::string(key);
}

KeyBindings& KeyBindings::shared() {
    static KeyBindings bindings;
    return bindings;
}

KeyBindings::KeyBindings() {
    for (std::size_t i = 0; i < actionCount; ++i)
        keys_[i] = actionTable[i].defaultKey;
}

std::size_t KeyBindings::indexOf(std::string_view action) {
    for (std::size_t i = 0; i < actionCount; ++i)
        if (action == actionTable[i].name) return i;
    // One past the last index means not found; callers must test for it before indexing.
    return actionCount;
}

const std::string& KeyBindings::keyOf(std::string_view action) const {
    const std::size_t i = indexOf(action);
    // The reference is to the stored string, so a later rebinding changes what it reads.
    return i < actionCount ? keys_[i] : noKey;
}

const KeyBindings::Action* KeyBindings::actionFor(std::string_view key) const {
    for (std::size_t i = 0; i < actionCount; ++i)
        if (keys_[i] == key) return &actionTable[i];
    return nullptr;
}

bool KeyBindings::bind(std::string_view action, std::string_view key) {
    const std::size_t i = indexOf(action);
    if (i == actionCount || !isKeyName(key)) return false;
    if (keys_[i] == key) return true;
    // The other action must take the old key before it is overwritten below. From the defaults,
    // binding "jump" to "V" leaves "attack" on "Up".
    for (std::size_t j = 0; j < actionCount; ++j)
        if (keys_[j] == key) keys_[j] = keys_[i];
    keys_[i] = std::string(key);
    changed.emit();
    return true;
}

void KeyBindings::restoreDefaults() {
    for (std::size_t i = 0; i < actionCount; ++i)
        keys_[i] = actionTable[i].defaultKey;
    // Also ends a waiting capture, so the next key press is not bound over the restored defaults.
    capturing_.clear();
    changed.emit();
}

std::map<std::string, std::string> KeyBindings::all() const {
    std::map<std::string, std::string> out;
    for (std::size_t i = 0; i < actionCount; ++i)
        out[actionTable[i].name] = keys_[i];
    return out;
}

bool KeyBindings::isDefault() const {
    for (std::size_t i = 0; i < actionCount; ++i)
        if (keys_[i] != actionTable[i].defaultKey) return false;
    return true;
}

void KeyBindings::startCapture(std::string_view action) {
    // An unknown action leaves a capture already under way as it was; a known one replaces it.
    if (indexOf(action) == actionCount) return;
    capturing_ = std::string(action);
    changed.emit();
}

void KeyBindings::cancelCapture() {
    if (capturing_.empty()) return;
    capturing_.clear();
    changed.emit();
}

bool KeyBindings::capture(std::string_view key) {
    if (capturing_.empty()) return false;
    if (key == "Escape") {
        cancelCapture();
        return true;
    }
    if (!isKeyName(key)) return true;
    // Cleared before any signal goes out, so listeners already see the capture as over.
    const std::string action = std::exchange(capturing_, {});
    // The same key again still ends the wait, which the screen must hear.
    if (keyOf(action) == key)
        changed.emit();
    else
        bind(action, key);
    return true;
}
