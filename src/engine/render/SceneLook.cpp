/*
 * Overwrites the engine's shared fog and ambient settings with this component's values, so the
 * look applied last wins.
 */
#include "engine/render/SceneLook.h"

#include "engine/core/EngineServices.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void SceneLook::Apply() const {
    RenderSettings& settings = Services().RenderSettings;
    settings.Fog = true;
    settings.FogColor = FogColor;
    settings.FogStart = FogStart;
    settings.FogEnd = FogEnd;
    settings.AmbientLight = AmbientLight;
}

} // namespace engine
