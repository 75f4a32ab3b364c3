/*
 * Lists actions with their keys and lets a press on a row wait for a new key. The bindings
 * themselves live in the shared KeyBindings, whose changed signal makes the panel redraw its rows.
 */
#include "ui/widgets/KeysPanel.h"

#include "platform/core/GameObject.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void KeysPanel::wire(Parts parts) {
    parts_ = std::move(parts);
    KeyBindings& keys = KeyBindings::shared();
    for (const Row& row : parts_.rows) {
        if (row.button == nullptr) continue;
        // Copied so that the listener does not depend on the row.
        const std::string action = row.action;
        row.button->onClick.addListener([action] { KeyBindings::shared().startCapture(action); });
    }
    if (parts_.defaults != nullptr)
        parts_.defaults->onClick.addListener([] { KeyBindings::shared().restoreDefaults(); });
    if (parts_.close != nullptr) {
        GameObject* self = &gameObject();
        parts_.close->onClick.addListener([self] { self->setActive(false); });
    }
    // The handler uses this panel, so the connection is kept in a member.
    changed_ = keys.changed.connect([this] { showKeys(); });
    showKeys();
}

void KeysPanel::onDisable() {
    // Leaving the list stops the wait: a key pressed later plays.
    KeyBindings::shared().cancelCapture();
}

void KeysPanel::showKeys() {
    const KeyBindings& keys = KeyBindings::shared();
    for (const Row& row : parts_.rows) {
        if (row.key == nullptr) continue;
        // The row whose action is being captured shows the waiting text in yellow instead of its
        // key.
        const bool waiting = keys.capturing() == row.action;
        row.key->setText(waiting ? waitingText : keys.keyOf(row.action));
        row.key->setColor(waiting ? Color::yellow() : Color::white());
    }
}
