// The package of the special item: at every spawn it draws a variant (a bomb now and then
// once the tutorial is done, else a bullet), shows it and sets its animator's Trigger; on
// return both variants are hidden again.
#pragma once

#include "course/item/SpecialItemAi.h"
#include "course/item/SpecialItemType.h"
#include "course/package/AiPackage.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <utility>
#include <vector>

class SpecialItemPackage final : public AiPackage<SpecialItemAi> {
public:
    static constexpr int BombChanceInTen = 5;

    explicit SpecialItemPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void ReadVariants();
    void HideVariants();

    // Each variant's object and its animator, by SpecialItemType.
    std::vector<std::pair<engine::Handle<engine::Transform>, engine::Handle<engine::Animator>>> m_variants;
};
