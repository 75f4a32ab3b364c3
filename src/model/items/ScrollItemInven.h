#pragma once
#include "model/items/ItemInven.h"

// One owned recipe scroll; scrolls never stack.
class ScrollItemInven : public ItemInven {};
