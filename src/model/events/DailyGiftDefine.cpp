/*
 * Maps the calendar's gift list to the stored member "items".
 */
#include "model/events/DailyGiftDefine.h"

namespace Event {

void DailyGiftDefine::fields(RecordFields& f) {
    f("items", items);
}

} // namespace Event
