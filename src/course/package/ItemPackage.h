// The package of the item box: at every spawn it asks the run's item state which item to
// show (gold box, big box or UFO, or none), raises that child and opens the box's
// collider; on return every child goes far below and the item is no longer shown.
#pragma once

#include "course/item/ItemAi.h"
#include "course/item/ItemCollider.h"
#include "course/package/AiPackage.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "frame/types/ItemType.h"

#include <vector>

class ItemPackage final : public AiPackage<ItemAi> {
public:
    explicit ItemPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

    ItemType CurrentType() const { return m_type; }

private:
    void ReadParts();

    engine::Handle<engine::BoxCollider> m_boxCollider;
    engine::Handle<ItemCollider> m_itemCollider;
    std::vector<engine::Handle<engine::Transform>> m_children;
    ItemType m_type = ItemType::NoItem;
};
