// The hub camera's setup in the hub scene: the rig that carries the camera, the distance and
// tilt of each view, the view targets (entry 6 + i being island i's), the vending machines'
// targets and the party view per party state. Read by EduConfig for EduCameraManager.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
class Transform;
} // namespace engine

struct EduCameraConfig {
    // The entries of ThemeTargetPositionList.
    static constexpr int PrepareSlot = 0;
    static constexpr int RunStartSlot = 1;
    static constexpr int Level0Slot = 2;
    static constexpr int PartySlot = 3;
    static constexpr int PartyScoreSlot = 4;
    static constexpr int CommingSoonSlot = 5;
    // Where the view targets of the islands begin.
    static constexpr int Level1Slot = 6;
    static constexpr int IslandCount = 8;
    static constexpr int TargetCount = Level1Slot + IslandCount;
    // One party view per PartyState, Closed to Result.
    static constexpr int PartyStateCount = 7;

    // The object carrying the OrbitCameraRig; the hub camera is on a child.
    engine::Transform* CameraController = nullptr;
    float MoveSpeed = 0.0f;
    float LevelPrepareDistance = 0.0f;
    float Level0Distance = 0.0f;
    float Level1Distance = 0.0f;
    float Level2Distance = 0.0f;
    float VendingMachineDistance = 0.0f;
    float PartyDefaultDistance = 0.0f;
    float PartyScoreDistance = 0.0f;
    float StartDistance = 0.0f;
    // Degrees looking down.
    float LevelPrepareTilt = 0.0f;
    float Level0Tilt = 0.0f;
    float Level1Tilt = 0.0f;
    float Level2Tilt = 0.0f;
    float VendingMachineTilt = 0.0f;
    float PartyDefaultTilt = 0.0f;
    float PartyScoreTilt = 0.0f;
    float StartTilt = 0.0f;
    std::vector<engine::Transform*> ThemeTargetPositionList;
    // Entry i: where the camera looks at island i's vending machine.
    std::vector<engine::Transform*> VendingMachineTargetPositionList;
    std::vector<glm::vec3> PartyPositionConfigList;
    std::vector<float> PartyDistanceConfigList;
    std::vector<float> PartyTiltConfigList;

    // The scene paths the transforms are found by when the hub starts.
    std::string CameraControllerPath;
    std::vector<std::string> ThemeTargetPositionPaths;
    std::vector<std::string> VendingMachineTargetPositionPaths;

    // Every field is required; a list of the wrong length or a distance not above 0 stops
    // with a content error naming the field.
    void Load(const engine::FieldReader& fields);
    // The transform at `path`, named in errors by `field` ("ThemeTargetPositionList[3]").
    using PathResolver = std::function<engine::Transform*(const std::string& path, const std::string& field)>;
    void Resolve(const PathResolver& resolve);
};
