#pragma once
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/input/Input.h"

class Animator;
class Canvas;
class GameObject;
class Text;
class Transform;

// The tutorial level's overlay: explains the controls one tap at a time, lifting each control above it.
class TutorialGamePlay : public Behaviour {
  public:
    static constexpr int lastPage = 7;
    static constexpr int liftedOrder = 10;
    static constexpr int restingOrder = 0;
    static constexpr const char* readyText = "Are you ready?";

    // The page text, its animation, the pointer shown afterwards, and the control layers it lifts.
    struct Parts {
        Text* txtContent = nullptr;
        Animator* _animator = nullptr;
        GameObject* handGamePlay = nullptr;
        Canvas* joystick = nullptr;
        Canvas* btnAtt = nullptr;
        Canvas* btnJump = nullptr;
        Canvas* btnSkill1 = nullptr;
        Canvas* btnSkill2 = nullptr;
        Canvas* btnSkill3 = nullptr;
        Canvas* btnDragon = nullptr;
        Canvas* btnPowerUp = nullptr;
        Text* tapHint = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The page shown: 0 to lastPage, past it once the overlay is done.
    int count() const { return count_; }

    // Page 0, pointer hidden.
    void start() override;
    void tutorial();
    // One tap on the overlay.
    void touchToContinue();
    // Enter or Space (A on a pad) turn the page as a tap does; the texts follow the device last used.
    void update() override;
    // Asks "Are you ready?" with `ready` as the answer.
    void skip();
    // Hides the overlay, shows the pointer and starts the level timer.
    void ready();

    static const std::array<std::string, lastPage + 1>& pageTexts();
    static const std::array<std::string, lastPage + 1>& pageStates();
    // A page's text worded for the device: keys for the keyboard, buttons for a pad, taps for touch.
    static std::string pageText(int page, InputDevice device);
    static const char* continueText(InputDevice device);

    // The overlay under the level's UI canvas, hidden until the level controller shows it (its
    // tutorialGroup), with its pointer beside it on the same canvas. The control layers are the level
    // controller's; set them after it made them.
    static GameObject& build(Transform& canvas);

  private:
    void showTexts();

    Parts parts_;
    InputDevice device_ = InputDevice::Touch;
    int count_ = 0;

    void showPage(int page);
    void setOrder(Canvas* layer, int order);
};
