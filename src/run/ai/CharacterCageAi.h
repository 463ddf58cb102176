// The cage a course character stands in until it is caught: the found variant keeps its
// character caged, the unfound one lets it out. At its first tick it asks the queue for the
// next character to show there, and it turns towards the runner while spawned. The queue
// hides it when its character is taken or when there is none to show; the cage's package
// makes it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "run/ai/Ai.h"

#include <glm/vec3.hpp>

class CharacterCageAi final : public Ai {
public:
    // The copy is lowered this far once its character stands free, or when none is shown.
    static constexpr float LoweredY = -100.0f;
    // And this far when the cage goes.
    static constexpr float HiddenY = -1000.0f;
    static constexpr float HideEffectSeconds = 5.0f;

    CharacterCageAi(PrefabElement* element, bool finded);

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;

    // Once per showing: the cage goes with an effect.
    void HideCage();
    bool IsFindedCage() const { return m_finded; }
    bool HasHide() const { return m_hasHide; }

private:
    void ReadCage();
    void FirstTick();
    void TurnToLeader();
    void LowerCopy(float y);

    bool m_finded;
    bool m_start = false;
    bool m_hasHide = false;
    engine::Handle<engine::Transform> m_cageTransform;
    glm::vec3 m_oriRotation{0.0f};
    engine::Handle<engine::Transform> m_controlTransform;
};
