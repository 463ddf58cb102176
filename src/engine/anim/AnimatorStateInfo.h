// What an animator tells about its current state: the state's name hash, how far its
// clip has played and the clip's length, speed and looping. Animator queries return
// it and state behaviours receive it.
#pragma once

#include "engine/core/NameHash.h"

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int NameHash = 0;
    // Clip time over clip length; it keeps growing past 1 (a looping clip in its third
    // round reads 2.something, a finished clip stays at 1 or more).
    float NormalizedTime = 0.0f;
    float Length = 0.0f;
    float Speed = 1.0f;
    bool Loop = false;

    bool IsName(std::string_view name) const { return StringToHash(name) == NameHash; }
};

} // namespace engine
