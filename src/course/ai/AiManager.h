// Run manager 2: the table of the course's AIs. A pooled copy's AI claims a slot the first
// time its package switches it on or off (message AiActivityChange) and keeps it for the
// scene; every frame the run-scene driver ticks the AIs of the active slots in slot order.
#pragma once

#include "run/BaseManager.h"

#include <array>
#include <cstddef>

class Ai;
class AiActivityChangeEventArgs;

class AiManager final : public BaseManager {
public:
    static constexpr int AiTableSize = 300;

    void Awake() override { m_hasInit = false; }
    // Clears every active flag (the slots keep their AIs) and listens for AiActivityChange.
    void Init() override;
    void Update() override;
    void Reset() override;

    void ActivityChange(AiActivityChangeEventArgs& e);
    void ActivityAi(Ai* ai);
    void DisactiveAi(Ai* ai);
    // The AI's slot, claimed on first sight; -1 with an error line when the table is full.
    int GetAiOrder(Ai* ai);

    // The AI of a slot, null while unclaimed; whether it is ticked.
    Ai* SlotAi(int index) const { return m_aiElementList.at(static_cast<std::size_t>(index)); }
    bool SlotActive(int index) const { return m_aiState.at(static_cast<std::size_t>(index)); }

private:
    std::array<Ai*, AiTableSize> m_aiElementList{};
    std::array<bool, AiTableSize> m_aiState{};
};
