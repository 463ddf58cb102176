// The hub camera's setup in the hub scene: the rig that carries the camera and the view
// targets, entry 6 + i being island i's. Read by EduConfig for EduCameraManager.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Transform;
}

struct EduCameraConfig {
    // Where the view targets of the islands begin in ThemeTargetPositionList.
    static constexpr int Level1Slot = 6;

    engine::Transform* CameraController = nullptr;
    std::vector<engine::Transform*> ThemeTargetPositionList;
    // The scene paths the transforms are found by when the hub starts.
    std::string CameraControllerPath;
    std::vector<std::string> ThemeTargetPositionPaths;
};
