#pragma once

// Inside a routine: waits that much real time, whatever the time scale (pause screens, ad timers).
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
