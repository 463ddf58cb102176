// One island's look of the whole scene: the fog colour and range and the ambient light.
// Whenever its object becomes active (and it is enabled) it writes them into the running
// engine's render settings and turns the fog on; themed scenery carries one per island.
#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {

class SceneLook final : public Behaviour {
public:
    glm::vec3 FogColor{0.5f, 0.5f, 0.5f};
    glm::vec3 AmbientLight{0.2f, 0.2f, 0.2f};
    float FogStart = 0.0f;
    float FogEnd = 300.0f;

    // Writes the look into the render settings now.
    void Apply() const;

    void OnEnable() override { Apply(); }
};

} // namespace engine
