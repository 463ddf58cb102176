// A scene component that stretches its object's width to the screen's shape when the
// object wakes: the x scale designed for a reference shape, times the screen's width to
// height over the reference's.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class AutoScale final : public engine::Behaviour {
public:
    // "OriXscale", "OriScreenRate" (the reference width / height, above 0).
    void Load(const engine::FieldReader& fields);

    // Local x scale = (screen width / screen height) x OriXscale / OriScreenRate.
    void Awake() override;

    float OriXscale = 1.0f;
    float OriScreenRate = 9.0f / 16.0f;
};
