// The run camera's per-run values: the leader's speed and sideways position, the forward
// offset and its aim, the zoom step and the pose the main camera moves towards.
// CameraManager owns one and fills it from the camera configuration at every run start.
#pragma once

#include <glm/vec3.hpp>

struct CameraConfig;

class CameraState {
public:
    void Init(const CameraConfig& config);

    float CurControllerSpeed = 0.0f;
    float CurParentPositionX = 0.0f;
    float CurAimParentPositionX = 0.0f;
    int CurStep = 0;
    int CurFrameStep = 0;
    int CurAimFrameStep = 0;
    int UnitChangeFrames = 0;
    glm::vec3 FrameUnitChangePosition{0.0f};
    glm::vec3 CurLocalPosition{0.0f};
    glm::vec3 CurLocalRotation{0.0f};
    float LocalZOffsetTimeRate = 0.0f;
    float LocalZOffsetRate = 0.0f;
    float TargetLocalZOffset = 0.0f;
};
