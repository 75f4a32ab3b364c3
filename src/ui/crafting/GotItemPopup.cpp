/*
 * Fills the crafted-piece panel from one item: its icon, its name and a fixed "+0", with blanks
 * for a null piece.
 */
#include "ui/crafting/GotItemPopup.h"

#include "model/items/MainItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void GotItemPopup::init(const MainItem* piece) {
    if (parts_.icon) parts_.icon->setSprite(piece ? piece->icon : "");
    if (parts_.nameTxt) parts_.nameTxt->setText(piece ? piece->name : "");
    if (parts_.levelTxt) parts_.levelTxt->setText("+0");
}
