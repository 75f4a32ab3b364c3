#include "play/counters/ListCounter.h"

#include "play/counters/Counter.h"

Current<ListCounter> ListCounter::instance_;

void ListCounter::UpdateData() {
    for (Counter* c : counter)
        if (c != nullptr) c->UpdateData();
}
