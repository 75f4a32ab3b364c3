#include "model/items/ItemCatalogue.h"

#include "model/data/Records.h"
#include "platform/core/Engine.h"

const MainItemsDefine* ItemCatalogue::current() {
    // The holder's own table first: a pointer handed to use() by an earlier holder must never be read after
    // that holder is gone.
    if (Engine::exists())
        if (const Records::Parts* records = Records::current())
            if (records->mainItemsDefine) return records->mainItemsDefine;
    return given_;
}
