/*
 * Passes one UpdateData call on to each listed counter, skipping null entries.
 */
#include "level/ListCounter.h"

#include "level/Counter.h"

SceneInstance<ListCounter> ListCounter::instance_;

void ListCounter::UpdateData() {
    for (Counter* c : counter)
        if (c != nullptr) c->UpdateData();
}
