// The queue's buff tuning inside the character configuration: how many skill elements make
// the head's ability ready, and one entry per buff type with its phase times and factor.
// The run states, the buff manager and the coin animation read it.
#pragma once

#include "frame/types/BuffType.h"

#include <vector>

namespace engine {
class FieldReader;
}

struct CharacterBuffElementConfig {
    BuffType Type = BuffType::GlobalGodBuff;
    BuffStateControlType StateControlType = BuffStateControlType::InstantBuff;
    bool HasRadio = false;
    float BuffRadio = 1.0f;
    float FiringTime = 0.0f;
    float KeepTime = 0.0f;
    float RecoveryTime = 0.0f;

    // A negative phase time, or no firing time on a buff timed by its phases (a time- or
    // rock-controlled one), stops loading with an engine::ContentError naming the field.
    void Load(const engine::FieldReader& fields);
};

struct CharacterBuffConfig {
    // At least 1.
    int BuffReadyNeedSkillNumber = 0;
    // Entry i has Type i, for every buff type 0 to 9; a list that breaks this stops loading.
    std::vector<CharacterBuffElementConfig> BuffList;

    void Load(const engine::FieldReader& fields);
};
