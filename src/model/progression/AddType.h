#pragma once

// What a passive skill raises. Stored as int.
enum class AddType { HP = 0, DEF = 1, ATK = 2, SPEED = 3, GOLD = 4, EXP = 5, MATERIAL = 6, SPECIAL = 7 };
