// One slot of the effect table: a spawned effect and the game time it has left. The
// effect manager fills it when an effect is added and empties it when the time runs out.
#pragma once

#include <cstdint>

struct PrefabElement;

class EffectElement {
public:
    PrefabElement* Element = nullptr;
    // True while the slot counts down.
    bool State = false;
    float KeepTime = 0.0f;

    void InitEffect(PrefabElement* element, float keepTime);
    // Returns the effect to the Effect pools (unless it was returned and spawned again
    // since, by a theme swap) and frees the slot.
    void Reset();

private:
    std::uint32_t m_serial = 0;
};
