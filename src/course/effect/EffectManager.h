// Run manager 3: the table of the run's short-lived effects. Whoever posts EffectAdd hands
// it a spawned effect and a keep time; it counts the time down on the game clock and
// returns the effect to its pool when the time has run out. Ticked by the run-scene driver.
#pragma once

#include "course/effect/EffectElement.h"
#include "run/BaseManager.h"

#include <array>
#include <cstddef>

class EffectAddEventArgs;

class EffectManager final : public BaseManager {
public:
    static constexpr int EffectTableSize = 600;

    void Awake() override { m_hasInit = false; }
    // Returns the effects still live (a replay) and listens for EffectAdd.
    void Init() override;
    void Update() override;
    void Reset() override;

    // Takes the first free slot; with none free the effect is left shown.
    void AddNewEffect(EffectAddEventArgs& e);

    const EffectElement& Slot(int index) const {
        return m_showEffectList.at(static_cast<std::size_t>(index));
    }

private:
    std::array<EffectElement, EffectTableSize> m_showEffectList{};
};
