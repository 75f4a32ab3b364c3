#pragma once
#include <string>

class Behaviour;
class GameObject;
class GameResult;
class RectTransform;
class Routine;

// The strip of what the level brought home on the result panel: one tile per material or scroll, moved a
// step at a time by its two arrows.
class RewardTiles {
  public:
    // Shift of the tiles per drag step, and the step's length.
    static constexpr float dragStep = 1.3f;
    static constexpr float dragTime = 0.1f;

    struct Parts {
        GameObject* scrollParent = nullptr; // the tiles' container
        GameObject* child = nullptr;        // material tile template
        GameObject* childItem = nullptr;    // scroll tile template
        // Shown only while there are more tiles than the strip shows at once.
        GameObject* dragLeft = nullptr;
        GameObject* dragRight = nullptr;
    };
    // Tiles the strip shows whole at once.
    static constexpr int tilesShown = 3;

    // The strip and its arrows under panel, the hidden tile templates under root; the arrows go through
    // the owner, which runs the step's timing.
    static Parts build(RectTransform& panel, RectTransform& root, GameResult& owner);
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void addMaterial(const std::string& code, int count);
    void addScroll(const std::string& code);
    // One step to the left (-1) or right (+1) of the arrows; ignored while a step runs.
    void drag(Behaviour& host, int direction);
    bool canMove() const { return canMove_; }

  private:
    void addTile(GameObject* templ, const std::string& icon, const std::string& icon2,
                 const std::string& count);
    Routine rearmMove();

    Parts parts_;
    bool canMove_ = true;
};
