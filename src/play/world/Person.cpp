#include "play/world/Person.h"

#include <algorithm>

int32_t Person::damageAfterDefend(int blow, int32_t defence, bool heavy) {
    // In 64 bits so a huge blow or defence cannot wrap.
    const int64_t raw = heavy ? static_cast<int64_t>(1.5 * static_cast<double>(blow)) : int64_t{blow};
    const int64_t left = raw - int64_t{defence};
    return static_cast<int32_t>(std::clamp<int64_t>(left, 1, INT32_MAX));
}
