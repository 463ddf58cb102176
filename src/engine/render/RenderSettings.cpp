/*
 * Lets game code reach the running engine's settings without holding the engine.
 */
#include "engine/render/RenderSettings.h"

#include "engine/Engine.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    return Engine::Current().GetRenderSettings();
}

} // namespace engine
