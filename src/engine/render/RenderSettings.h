// The scene-wide look: ambient light, linear distance fog and the baked light maps. Each
// running engine has its own set (a new engine starts with these defaults, and no light
// maps); scenes and game code change it, the renderer reads it every frame.
#pragma once

#include "engine/render/LightmapData.h"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {

struct RenderSettings {
    glm::vec3 AmbientLight{0.2f, 0.2f, 0.2f};
    bool Fog = false;
    glm::vec3 FogColor{0.5f, 0.5f, 0.5f};
    // The fog starts at FogStart world units from the camera and hides all past FogEnd.
    float FogStart = 0.0f;
    float FogEnd = 300.0f;
    // The mesh renderers' LightmapIndex counts into this list.
    std::vector<LightmapData> Lightmaps;

    // The running engine's set, for game code; throws when no engine runs.
    static RenderSettings& Current();
};

} // namespace engine
