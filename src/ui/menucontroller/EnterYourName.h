#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class InputField;
class Text;

// The first visit's name entry: offers a random guest name, which OK keeps when the field is left empty.
class EnterYourName : public Behaviour {
  public:
    static constexpr int digitCount = 5;

    struct Parts {
        Text* placeHolderTxt = nullptr;
        InputField* inputField = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The guest name on offer.
    const std::string& randomName() const { return randomName_; }

    // Drawn when first shown rather than a frame later, so the offer is there the moment the panel is.
    void onEnable() override {
        if (randomName_.empty()) makeRandomName();
    }
    // "Guest" and five digits 0..8; the field and its placeholder show it.
    void makeRandomName();
    void onOK();

  private:
    Parts parts_;
    std::string randomName_;
};
