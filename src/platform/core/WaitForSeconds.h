#pragma once

// Inside a routine: `co_await WaitForSeconds{1.5f};` waits that much game time (scaled, so pause stops it).
struct WaitForSeconds {
    float seconds = 0.0f;
};
