// The package of the decorative UFO: its AI and the animator of its first child, back to
// state 0 on return; a shown UFO is registered in the shelter.
#pragma once

#include "course/item/DecorateUfoAi.h"
#include "course/package/AiPackage.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"

class DecorateUfoPackage final : public AiPackage<DecorateUfoAi> {
public:
    explicit DecorateUfoPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void ReadAnimator();

    engine::Handle<engine::Animator> m_animator;
};
