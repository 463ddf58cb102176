// The run camera's full-screen effect slot: which effect shows (always none in the run).
// CameraManager makes it with the rig and puts it back to none at every run start.
#pragma once

#include "run/camera/CameraEffectType.h"

class CameraEffect {
public:
    void ChangeToEffect(CameraEffectType type) { m_curShowEffect = type; }
    CameraEffectType CurShowEffect() const { return m_curShowEffect; }

private:
    CameraEffectType m_curShowEffect = CameraEffectType::NoCameraEffect;
};
