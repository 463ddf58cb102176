// A demo script: at each physics step its object takes the x position of a target and
// keeps its own y and z. The game's scenes do not use it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class Test1 final : public engine::Behaviour {
public:
    void FixedUpdate() override {
        if (engine::Transform* target = Target.Get()) {
            glm::vec3 position = GetTransform()->Position();
            position.x = target->Position().x;
            GetTransform()->SetPosition(position);
        }
    }

    engine::Handle<engine::Transform> Target;
};
