// The run camera's tuning record in the global configuration (GloablCameraConfig): the
// forward offset, the zoom between a near and a far pose in steps, the sideways follow,
// the shake and the rig's start position. The run camera reads it.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class FieldReader;
}

struct CameraConfig {
    // Every field is required; zoom steps or frames per step below 1 stop loading.
    void Load(const engine::FieldReader& fields);

    float ParentStartPositionX = 0.0f;
    float ParentFrameChangePositionX = 0.0f;
    glm::vec3 NearLocalPosition{0.0f};
    glm::vec3 FarLocalPosition{0.0f};
    glm::vec3 LocalRotation{0.0f};
    int MaxChangeStep = 1;
    int UnitChangeFrames = 1;
    float LocalZOffsetTimeRate = 0.0f;
    float LocalZOffsetRate = 0.0f;
    float ShakeTime = 0.0f;
    float ShakeStrong = 0.0f;
    float ShakeWeaken = 0.0f;
    glm::vec3 OriPosition{0.0f};
};
