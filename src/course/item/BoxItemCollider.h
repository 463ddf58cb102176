// The pick-up trigger of the box item: the package writes what the box holds at every
// spawn. It holds the type until the box pick-ups arrive.
#pragma once

#include "course/item/BoxItemType.h"
#include "engine/core/Behaviour.h"

class BoxItemCollider final : public engine::Behaviour {
public:
    BoxItemType Type = BoxItemType::Gold;
};
