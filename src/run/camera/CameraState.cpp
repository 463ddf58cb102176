#include "run/camera/CameraState.h"

#include "frame/config/CameraConfig.h"

void CameraState::Init(const CameraConfig& config) {
    CurControllerSpeed = 0.0f;
    CurStep = 0;
    CurFrameStep = 0;
    CurAimFrameStep = 0;
    // A step count of zero leaves the zoom where it is instead of dividing by it.
    const int frames = config.MaxChangeStep * config.UnitChangeFrames;
    FrameUnitChangePosition =
        frames > 0 ? (config.FarLocalPosition - config.NearLocalPosition) / static_cast<float>(frames)
                   : glm::vec3(0.0f);
    CurParentPositionX = config.ParentStartPositionX;
    CurAimParentPositionX = config.ParentStartPositionX;
    CurLocalPosition = config.NearLocalPosition;
    CurLocalRotation = config.LocalRotation;
    LocalZOffsetTimeRate = config.LocalZOffsetTimeRate;
    LocalZOffsetRate = config.LocalZOffsetRate;
    TargetLocalZOffset = 0.0f;
}
