#pragma once

// Which inventory grid a buy-room panel opens more cells of.
enum class TypeExtend { MAIN = 0, MATERIAL = 1, ATTRITION = 2 };
