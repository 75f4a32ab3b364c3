#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class InputField;
class Text;

// The first visit's name entry: offers a random guest name, which OK keeps when the field is left empty.
class EnterYourName : public Behaviour {
  public:
    static constexpr int digitCount = 5;

    Text* placeHolderTxt = nullptr;
    InputField* inputField = nullptr;
    std::string randomName;

    // Drawn when first shown rather than a frame later, so the offer is there the moment the panel is.
    void onEnable() override {
        if (randomName.empty()) makeRandomName();
    }
    // "Guest" and five digits 0..8; the field and its placeholder show it.
    void makeRandomName();
    void onOK();
};
