// The pick-up trigger of the item box: the package writes the item it shows at every spawn.
// It holds the type until the item pick-ups arrive.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/types/ItemType.h"

class ItemCollider final : public engine::Behaviour {
public:
    ItemType Type = ItemType::NoItem;
};
