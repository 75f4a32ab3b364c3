/*
 * Offers a generated guest name and writes the chosen name to the player data. The generated name
 * is kept in randomName_, so onOK can still fall back to it after the player has emptied the
 * field.
 */
#include "ui/menucontroller/EnterYourName.h"

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/menu/MainMenu.h"

void EnterYourName::makeRandomName() {
    randomName_ = "Guest";
    for (int i = 0; i < digitCount; ++i)
        randomName_ += std::to_string(Random::range(0, 9));
    if (parts_.inputField != nullptr) parts_.inputField->setText(randomName_);
    // Shown once the field is emptied: the name OK will keep.
    if (parts_.placeHolderTxt != nullptr) parts_.placeHolderTxt->setText(randomName_);
}

void EnterYourName::onOK() {
    DataHolder* holder = DataHolder::current();
    // Without player data there is nowhere to store the name, so the panel stays open.
    if (holder == nullptr || !holder->playerData()) return;
    const std::string typed = parts_.inputField != nullptr ? parts_.inputField->text() : std::string();
    holder->playerData()->setName(typed.empty() ? randomName_ : typed);
    if (MainMenu* menu = MainMenu::current())
        menu->close(&gameObject());
    else
        gameObject().setActive(false);
}
