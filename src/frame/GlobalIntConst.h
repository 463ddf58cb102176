// The engine ids of the shader properties and animator parameters through which the
// run and the hub drive their materials and animators.
#pragma once

#include "engine/core/NameHash.h"

class GlobalIntConst {
public:
    static inline const int RimColor = engine::PropertyToID("_RimColor");
    static inline const int TintColor = engine::PropertyToID("_TintColor");

    static constexpr int State = engine::StringToHash("state");
    static constexpr int Type = engine::StringToHash("type");
    static constexpr int SpeedScale = engine::StringToHash("speedScale");
    static constexpr int Trigger = engine::StringToHash("trigger");
    static constexpr int Dead = engine::StringToHash("dead");
};
