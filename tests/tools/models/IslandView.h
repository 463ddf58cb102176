// A shot of an island's generated models in the run's look: a camera under the island's sky,
// a sun, and the fog and ambient light of the island's weather (its scene look). The course
// model screenshot tests set their views up with it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "pictures/ThemeLook.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace modeltest {

// A camera at `position` turned by `angles`, and a sun of `sunIntensity`, over island `island`.
inline engine::Camera* IslandView(engine::World& world, int island, const nlohmann::json& sceneLook,
                                  const glm::vec3& position, const glm::vec3& angles, float sunIntensity) {
    engine::GameObject* eye = world.CreateGameObject("Camera");
    eye->GetTransform().SetPosition(position);
    eye->GetTransform().SetLocalEulerAngles(angles);
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    const pictures::Colour sky = pictures::LookOfTheme(island).Sky;
    camera->SetBackgroundColor({sky.R, sky.G, sky.B, 1.0f});
    camera->SetFieldOfView(60.0f);
    camera->SetClipPlanes(0.5f, 400.0f);
    engine::GameObject* sun = world.CreateGameObject("Sun");
    sun->GetTransform().SetLocalEulerAngles({50.0f, 60.0f, 0.0f});
    engine::Light* light = sun->AddComponent<engine::Light>();
    light->SetColor(glm::vec3(1.0f));
    light->SetIntensity(sunIntensity);
    engine::RenderSettings& look = engine::RenderSettings::Current();
    look.Fog = true;
    look.FogColor = {sceneLook["FogColor"][0], sceneLook["FogColor"][1], sceneLook["FogColor"][2]};
    look.AmbientLight = {sceneLook["AmbientLight"][0], sceneLook["AmbientLight"][1],
                         sceneLook["AmbientLight"][2]};
    look.FogStart = sceneLook["FogStart"];
    look.FogEnd = sceneLook["FogEnd"];
    return camera;
}

} // namespace modeltest
