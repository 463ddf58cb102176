// The behaviour of a shown character until it joins the queue or is left behind. The
// character element makes one on its model, turns it on when the element is shown, ticks
// it, tells it of a catch or a bullet hit and reads its speed and scale. For now a shown
// character stands where it was shown at its normal size; found or not, it takes no hit.
#pragma once

#include "run/ai/AiState.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

class CharacterAi {
public:
    CharacterAi(engine::Transform& transform, int elementId, int characterId);

    // The element is shown: the AI runs until Stop.
    void Activity();
    void Stop() { m_activity = false; }
    void Update() {}
    void OnHit() {}
    void OnCached() { State = AiState::Cached; }
    bool IsActivity() const { return m_activity; }
    float GetSpeedScale() const { return 1.0f; }
    glm::vec3 GetScale() const { return glm::vec3(1.0f); }

    AiType Type = AiType::Static;
    AiState State = AiState::Hide;
    int CurCrazeLevel = 0;

private:
    engine::Transform* m_transform;
    int m_elementId;
    int m_characterId;
    bool m_activity = false;
};
