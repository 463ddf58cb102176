// The package of the bullet: its AI and the flight controller of its first child, started
// at spawn and ended on return (which shows the hit effect where the bullet is).
#pragma once

#include "course/obstacle/BulletAi.h"
#include "course/obstacle/BulletAnimatorController.h"
#include "course/package/AiPackage.h"
#include "engine/core/Handle.h"

class BulletPackage final : public AiPackage<BulletAi> {
public:
    explicit BulletPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void ReadController();

    engine::Handle<BulletAnimatorController> m_controller;
};
