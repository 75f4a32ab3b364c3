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
    // One widget as it was when looked at; only the inspector makes them.
    class Widget {
      public:
        GameObject* object() const { return object_; }
        const std::string& path() const { return path_; }
        // Button, Toggle, InputField, Slider, TouchHold, MoveController, ScrollRect, Text, Image
        const std::string& kind() const { return kind_; }
        // What it shows (a control: the texts on it), escaped to one line.
        const std::string& text() const { return text_; }
        const std::vector<std::string>& texts() const { return texts_; }
        // It takes presses: a button, toggle, text field, slider or a held control.
        bool control() const { return control_; }
        // And is usable now (interactable, enabled).
        bool usable() const { return usable_; }
        // And a press at pressPoint reaches it: nothing is drawn over it there.
        bool clickable() const { return clickable_; }
        // The part on the canvas, inside any scroll view.
        Rect area() const { return area_; }
        Vec2 pressPoint() const { return pressPoint_; }

        // PATH<TAB>KIND<TAB>TEXT<TAB>clickable|-
        std::string line() const;

      private:
        friend class WidgetInspector;
        GameObject* object_ = nullptr;
        std::string path_;
        std::string kind_;
        std::string text_;
        std::vector<std::string> texts_;
        bool control_ = false;
        bool usable_ = false;
        bool clickable_ = false;
        Rect area_;
        Vec2 pressPoint_;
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
