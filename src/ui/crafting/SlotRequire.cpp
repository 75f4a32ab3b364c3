/*
 * Draws one requirement row and keeps in isHide_ whether it counts as shown, a flag that changes
 * even when the row's widgets are not set.
 */
#include "ui/crafting/SlotRequire.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::string SlotRequire::numberText(int held, int needed) {
    // Holding exactly the needed number is enough: 10 of 10 is green, 9 of 10 red. Only the held
    // number sits inside the colour tag.
    const char* color = held < needed ? "red" : "#28FF00FF";
    return std::string("<color=") + color + ">" + std::to_string(held) + "</color>/" + std::to_string(needed);
}

void SlotRequire::show(const std::string& icon, const std::string& name, int held, int needed) {
    isHide_ = false;
    if (parts_.icon) parts_.icon->setSprite(icon);
    if (parts_.name) parts_.name->setText(name);
    if (parts_.number) parts_.number->setText(numberText(held, needed));
    if (parts_.row) parts_.row->setActive(true);
}

void SlotRequire::hide() {
    isHide_ = true;
    if (parts_.row) parts_.row->setActive(false);
}
