#pragma once

class GameObject;
class GameResult;
class RectTransform;
class Text;

// Explains the star rule over the result panel, one sentence per tap, once: the stored key remembers it.
class StarRuleTutorial {
  public:
    static constexpr const char* tutorialKey = "gameResultTutorial";

    struct Parts {
        GameObject* panelTutorial = nullptr;
        Text* txtTutorial = nullptr;
    };

    // The full-screen tap panel (hidden) under popup; a tap goes through the owner.
    static Parts build(RectTransform& popup, GameResult& owner);
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Not explained yet on this device.
    static bool pending();
    // One step of the explanation per tap.
    void showTutorial();
    int countTutorial() const { return countTutorial_; }

  private:
    Parts parts_;
    int countTutorial_ = 0;
};
