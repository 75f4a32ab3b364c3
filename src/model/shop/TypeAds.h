#pragma once

// What the next rewarded video pays for.
enum class TypeAds : int {
    Coin = 0,
    Ruby = 1,
    Skip = 2,
    Energy = 3,
    Adnum1 = 4, // handed to the caller's own callback
    Adnum2 = 5, // continue after a defeat
};
