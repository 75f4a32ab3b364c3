#pragma once
#include <string>

class GameObject;
class Image;
class Text;

// One requirement row of the crafting screen: a material of the selected recipe, its name and the units
// held against those needed.
class SlotRequire {
  public:
    // Its widgets, set once by the builder; `row` is what hiding hides.
    struct Parts {
        GameObject* row = nullptr;
        Image* icon = nullptr;
        Text* name = nullptr;
        Text* number = nullptr;
    };

    SlotRequire() = default;
    explicit SlotRequire(const Parts& parts) : parts_(parts) {}
    const Parts& parts() const { return parts_; }
    bool isHide() const { return isHide_; }

    void show(const std::string& icon, const std::string& name, int held, int needed);
    void hide();

    // Held in red when short, in green when enough: "<color=red>3</color>/10".
    static std::string numberText(int held, int needed);

  private:
    Parts parts_;
    bool isHide_ = true;
};
