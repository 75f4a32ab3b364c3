#pragma once
#include <cstdint>

// Names one started routine, to stop it later. Empty when the routine could not start.
struct RoutineHandle {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};
