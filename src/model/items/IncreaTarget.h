#pragma once

// The stat an equipment option raises. Stored as int.
enum class IncreaTarget { DEF = 0, ATK = 1, HP = 2, SPEED = 3, CRITDAMAGE = 4, CRITRATE = 5, DAMAGE = 6 };
