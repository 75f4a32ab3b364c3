/*
 * Passes one refresh on to each wired counter and skips null entries.
 */
#include "play/counters/ListCounter.h"

#include "play/counters/Counter.h"

Current<ListCounter> ListCounter::current_;

void ListCounter::UpdateData() {
    for (Counter* c : parts_.counter)
        if (c != nullptr) c->UpdateData();
}
