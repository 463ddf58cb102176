// Removes its object `lifetime` seconds of game time after the object wakes; effects and
// short-lived props carry it in their scene or prefab files.
#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/core/Behaviour.h"

class Destroy final : public engine::Behaviour {
public:
    void Load(const engine::FieldReader& fields) { lifetime = fields.GetOr<float>("lifetime", 2.0f); }
    void Awake() override;

    float lifetime = 2.0f;
};
