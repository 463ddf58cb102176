// The bullet's AI. The bullet flies by its animation; once its first child (the flying
// part) is 100 behind the runner, the bullet goes back to the Obstacle pool.
#pragma once

#include "course/ai/SelfReturnAi.h"
#include "course/package/PackageParts.h"

class BulletAi final : public SelfReturnAi {
public:
    static constexpr float ReturnDistance = 100.0f;

    explicit BulletAi(PrefabElement* element)
        : SelfReturnAi(element, {.Pool = ObjectType::Obstacle, .ReturnDistance = ReturnDistance}) {}

protected:
    engine::Transform* Marker() const override { return packageparts::Child(*m_element, 0); }
};
