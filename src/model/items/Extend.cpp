#include "model/items/Extend.h"

#include "model/data/DataHolder.h"
#include "model/data/GameError.h"
#include "model/items/Inventory.h"
#include "platform/store/PrefsTransaction.h"
#include "model/progression/PlayerData.h"

bool Extend::buySlot(int number) {
    DataHolder* holder = DataHolder::current();
    // The rubies and the room are one purchase: a crash keeps both or neither.
    PrefsTransaction purchase;
    try {
        holder->playerData->addRuby(-getPrice(number));
    } catch (const GameError& e) {
        if (std::string(e.what()) == "NOT_ENOUGHT_RUBY") return false;
        throw;
    }
    holder->inventory->extendSlot(type_, number);
    return true;
}
