/*
 * Reads the camera's numbers from the scene's JSON, while positions named by a path are looked up
 * in the running world, so that world must hold the hub scene. HubConfig finds the EduManager's
 * settings and the other readers go through it. The view functions combine a target, a distance
 * and a tilt into a View, which JumpTo puts on the rig. A missing key, object or rig throws
 * instead of giving a default view.
 */
#include "support/HubViews.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hub/EduConfig.h"

#include <stdexcept>

namespace hubviews {
namespace {

// Where the islands' entries start in ThemeTargetPositionList: island 2 reads entry 6 + 2 = 8.
constexpr int IslandSlot = 6;

float Number(const char* key) {
    return CameraConfig().at(key).get<float>();
}

} // namespace

// Looks at the scene's top-level objects, not at their children. The result refers into the loaded
// JSON, so it relies on that document staying loaded.
const nlohmann::json& HubConfig() {
    for (const nlohmann::json& object : engine::Resources::Get().LoadJson("Scenes/EduScene").at("Objects")) {
        const auto components = object.find("Components");
        // Objects may lack a component list; calling at() on those would throw and end the search
        // early.
        if (components == object.end()) {
            continue;
        }
        for (const nlohmann::json& component : *components) {
            if (component.at("Type") == "EduManager") {
                return component.at("Config");
            }
        }
    }
    throw std::runtime_error("the hub scene has no EduManager");
}

const nlohmann::json& CameraConfig() {
    return HubConfig().at("CameraConfig");
}

std::string IslandObject(int island) {
    return HubConfig().at("IslandConfigList").at(island).at("IslandObject").get<std::string>();
}

glm::vec3 PositionOf(const engine::World& world, const std::string& path) {
    const engine::Transform* found = FindScenePath(world, path);
    if (!found) {
        throw std::runtime_error("the hub scene has no '" + path + "'");
    }
    return found->Position();
}

// Uses the same target entry as Level1; the two views differ in distance and tilt.
View Level0(const engine::World& world, int start) {
    const std::string path = CameraConfig().at("ThemeTargetPositionList").at(IslandSlot + start);
    return {PositionOf(world, path), Number("Level0Distance"), Number("Level0Tilt")};
}

View Level1(const engine::World& world, int island) {
    const std::string path = CameraConfig().at("ThemeTargetPositionList").at(IslandSlot + island);
    return {PositionOf(world, path), Number("Level1Distance"), Number("Level1Tilt")};
}

View Level2(const glm::vec3& slotTarget) {
    return {slotTarget, Number("Level2Distance"), Number("Level2Tilt")};
}

View Vending(const engine::World& world, int island) {
    const std::string path = CameraConfig().at("VendingMachineTargetPositionList").at(island);
    return {PositionOf(world, path), Number("VendingMachineDistance"), Number("VendingMachineTilt")};
}

// Three lists share the index `state`, and the target is given as plain coordinates, not as a
// scene path.
View Party(int state) {
    const nlohmann::json& at = CameraConfig().at("PartyPositionConfigList").at(state);
    return {glm::vec3(at[0].get<float>(), at[1].get<float>(), at[2].get<float>()),
            CameraConfig().at("PartyDistanceConfigList").at(state).get<float>(),
            CameraConfig().at("PartyTiltConfigList").at(state).get<float>()};
}

engine::OrbitCameraRig& JumpTo(const engine::World& world, const View& view) {
    const std::string path = CameraConfig().at("CameraController");
    engine::Transform* rigObject = FindScenePath(world, path);
    engine::OrbitCameraRig* rig =
        rigObject ? rigObject->GetGameObject()->GetComponent<engine::OrbitCameraRig>() : nullptr;
    if (!rig) {
        throw std::runtime_error("the hub's CameraController carries no OrbitCameraRig");
    }
    rig->SetDistance(view.Distance);
    rig->SetTilt(view.Tilt);
    rig->JumpTo(view.Target);
    return *rig;
}

} // namespace hubviews
