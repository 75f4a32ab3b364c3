#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/Vec2.h"

class GameObject;

// The widgets a person sees on the canvas, named by scene path: the scene's name, then the object names
// from its root down, joined with "/" ("MainMenu/MenuCanvas/PlayButton"). Among siblings of one name the
// first is plain and the later ones are numbered from 2 ("Item", "Item[2]", ...).
class WidgetInspector {
  public:
    struct Widget {
        GameObject* object = nullptr;
        std::string path;
        std::string
            kind; // Button, Toggle, InputField, Slider, TouchHold, MoveController, ScrollRect, Text, Image
        // What it shows (a control: the texts on it), escaped to one line.
        std::string text;
        std::vector<std::string> texts;
        // It takes presses: a button, toggle, text field, slider or a held control.
        bool control = false;
        // And is usable now (interactable, enabled).
        bool usable = false;
        // And a press at pressPoint reaches it: nothing is drawn over it there.
        bool clickable = false;
        Rect area; // the part on the canvas, inside any scroll view
        Vec2 pressPoint;

        // PATH<TAB>KIND<TAB>TEXT<TAB>clickable|-
        std::string line() const;
    };

    static std::string pathOf(const GameObject& obj);
    // Any loaded object, shown or not; null when no object has that path.
    static GameObject* find(const std::string& path);
    // Every visible widget, back to front as drawn.
    static std::vector<Widget> visible();
    static std::optional<Widget> visibleWidget(const GameObject& obj);
    // Why a loaded object is not among the visible ones ("hidden: MainMenu/PopupCanvas/EnterName is not
    // active").
    static std::string whyNotVisible(const GameObject& obj);
    // Where a path that leads nowhere stops ("MainMenu/MenuCanvas has no child 'Foo'").
    static std::string missingPart(const std::string& path);
    // The topmost object a press at the point lands on, or null.
    static GameObject* pressedAt(Vec2 canvasPoint);
    // A press at the point goes to this object's control.
    static bool reaches(const GameObject& obj, Vec2 canvasPoint);
    // Newlines and tabs as \n and \t.
    static std::string escaped(const std::string& text);
};
