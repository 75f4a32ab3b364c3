/*
 * Creates the hub when the object wakes and frees it when the object is destroyed.
 */
#include "play/counters/CounterFatherHolder.h"

#include "model/data/CounterFather.h"

void CounterFatherHolder::awake() {
    if (!hub_) hub_ = std::make_unique<CounterFather>();
}

void CounterFatherHolder::onDestroy() {
    hub_.reset();
}

// Defaulted here because unique_ptr's deleter needs CounterFather to be a complete type.
CounterFatherHolder::~CounterFatherHolder() = default;
