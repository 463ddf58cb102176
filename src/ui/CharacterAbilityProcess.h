// The ability bar of the character list's detail: the fill shows the type's level out of its
// top level, sliding towards it a little each frame, and the label "ProgressLabel" reads the
// ability's time in seconds. The detail ticks it every frame while it shows.
#pragma once

#include "engine/core/Handle.h"
#include "ui/SlidingFill.h"

namespace engine {
class PartScope;
class Sprite;
} // namespace engine
class AutoCreateDynamicLabel;

class CharacterAbilityProcess {
public:
    // `bar` is the bar sprite's place, with the label "ProgressLabel" (one float slot)
    // under it; the fill starts empty.
    explicit CharacterAbilityProcess(const engine::PartScope& bar);

    void Update(float curKeepTime, int curLevel, int maxLevel);

private:
    engine::Handle<engine::Sprite> m_process;
    engine::Handle<AutoCreateDynamicLabel> m_processDynamicLabel;
    SlidingFill m_fill;
    // The seconds the label reads; none before the first update.
    float m_shownKeepTime = -1.0f;
};
