#include "model/progression/Extend.h"

#include "model/data/Records.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/store/PrefsTransaction.h"

bool Extend::buySlot(int number) {
    const Records::Parts* records = Records::current();
    // The rubies and the room are one purchase: a crash keeps both or neither.
    PrefsTransaction purchase;
    if (!records->playerData->spendRuby(getPrice(number))) return false;
    records->inventory->extendSlot(type_, number);
    return true;
}
