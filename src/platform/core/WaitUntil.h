#pragma once
#include <functional>

// Inside a routine: goes on at once if the condition already holds, else checks it once per frame.
struct WaitUntil {
    std::function<bool()> condition;
};
