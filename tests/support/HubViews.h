// The hub camera's tuned views as the shipped hub scene sets them (its EduManager's camera
// setup): the look-at point, distance and tilt of each hub view, and a jump of the scene's
// orbit rig to one of them, for the tests that look at what a view frames.
#pragma once

#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/World.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace hubviews {

struct View {
    glm::vec3 Target{0.0f};
    float Distance = 0.0f;
    float Tilt = 0.0f;
};

// The "Config" of the shipped hub scene's EduManager, its "CameraConfig", and the path of
// island `island`'s object.
const nlohmann::json& HubConfig();
const nlohmann::json& CameraConfig();
std::string IslandObject(int island);
// The position of the scene object at `path` ("Root/Child/...").
glm::vec3 PositionOf(const engine::World& world, const std::string& path);

// The whole hub around island `start`, island `island` framed, the character view of a slot
// at `slotTarget`, island `island`'s vending machine, the party in party state `state`.
View Level0(const engine::World& world, int start);
View Level1(const engine::World& world, int island);
View Level2(const glm::vec3& slotTarget);
View Vending(const engine::World& world, int island);
View Party(int state);

// The scene's orbit rig, placed at the view at once.
engine::OrbitCameraRig& JumpTo(const engine::World& world, const View& view);

} // namespace hubviews
