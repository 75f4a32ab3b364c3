#pragma once
#include "model/items/ResourceItem.h"

// A consumable definition (in practice the chest keys).
class AttritionItem : public ResourceItem {};
