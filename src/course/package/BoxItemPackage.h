// The package of the box item: at every spawn it draws what the box holds (an egg now and
// then while an egg can be had, else gold), raises that child and opens the collider; on
// return every child goes far below.
#pragma once

#include "course/item/BoxItemAi.h"
#include "course/item/BoxItemCollider.h"
#include "course/package/AiPackage.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <optional>
#include <vector>

class BoxItemPackage final : public AiPackage<BoxItemAi> {
public:
    static constexpr int EggChancePercent = 20;

    explicit BoxItemPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

    // None until the first spawn.
    std::optional<BoxItemType> CurrentType() const { return m_type; }

private:
    void ReadParts();

    engine::Handle<engine::BoxCollider> m_boxCollider;
    engine::Handle<BoxItemCollider> m_itemCollider;
    std::vector<engine::Handle<engine::Transform>> m_children;
    std::optional<BoxItemType> m_type;
};
