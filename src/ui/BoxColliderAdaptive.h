// A scene component that sizes its object's hit area for the screen's orientation when it
// starts: entry 0 of its sizes on a portrait screen, entry 1 on any other.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/widgets/BoxCollider2D.h"

#include <vector>

namespace engine {
class FieldReader;
}

struct BoxColliserAdptiveConfig {
    // Two entries each: portrait, then other screens.
    std::vector<float> WidthArray;
    std::vector<float> HeightArray;

    // Fewer than two entries in either array stop with a ContentError.
    void Load(const engine::FieldReader& fields);
};

class BoxColliderAdaptive final : public engine::Behaviour {
public:
    // "Config": {"WidthArray", "HeightArray"}.
    void Load(const engine::FieldReader& fields);

    // Takes the object's 2D box collider (which it must have).
    void Awake() override;
    // The collider's size for the screen: portrait when width / height in whole numbers is 0.
    void Start() override;

    BoxColliserAdptiveConfig Config;

private:
    engine::Handle<engine::BoxCollider2D> m_collider;
};
