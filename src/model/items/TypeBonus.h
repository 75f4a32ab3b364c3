#pragma once

// How an equipment option adds to its target: a flat amount or a percentage. Stored as int.
enum class TypeBonus { ADD = 0, PERCENT = 1 };
