#include "model/items/Extend.h"

#include "model/data/DataHolder.h"
#include "model/items/Inventory.h"
#include "platform/store/PrefsTransaction.h"
#include "model/progression/PlayerData.h"

bool Extend::buySlot(int number) {
    DataHolder* holder = DataHolder::current();
    // The rubies and the room are one purchase: a crash keeps both or neither.
    PrefsTransaction purchase;
    if (!holder->playerData->spendRuby(getPrice(number))) return false;
    holder->inventory->extendSlot(type, number);
    return true;
}
