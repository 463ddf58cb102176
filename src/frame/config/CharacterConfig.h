// The characters' tuning record in the global configuration: the element pool, the path
// ring and the queue slots, the spacing and scale of the animals, the buffs, the tip
// overlay and the leader. The character queue, its path cache and the level layers read it.
#pragma once

#include "frame/config/CharacterBuffConfig.h"
#include "frame/config/CharacterControllerParameters.h"

#include <glm/vec4.hpp>

namespace engine {
class FieldReader;
}

struct CharacterConfig {
    // Every field but the leader's is required; an empty element cache, a queue of fewer than
    // two slots or a ring shorter than the slots stops loading with an engine::ContentError.
    void Load(const engine::FieldReader& fields);

    int ElementCacheSize = 0;
    int StateCacheMaxNumber = 0;
    int QueueMaxSize = 0;
    float QueueElementOffset = 0.0f;
    int CharacterFromInUnitLevelNum = 0;
    int CharacterEndInUnitLevelNum = 0;
    float BaseScale = 1.0f;
    CharacterBuffConfig BuffConfig;
    // The tint of the overlay that queue members wear; its alpha blinks while a buff runs out.
    glm::vec4 CharacterBigHideTipMaterial{1.0f, 1.0f, 1.0f, 0.0f};
    CharacterControllerParameters ControllerParameters;
};
