// The package of the tomb: its AI and the copy's animator, whose bool Trigger raises the
// tomb while it is shown; a shown tomb is registered in the shelter.
#pragma once

#include "course/obstacle/TombAi.h"
#include "course/package/AiPackage.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"

class TombPackage final : public AiPackage<TombAi> {
public:
    explicit TombPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void SetTrigger(bool value);

    engine::Handle<engine::Animator> m_animator;
};
