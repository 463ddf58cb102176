// The behaviour of a shown character until it joins the queue or is left behind. A found
// character just stands; a not-found one breaks out big and shielded, runs ahead of the
// leader dodging sideways and dropping special items until it is caught, shot down (dizzy)
// or runs off and hides. The character element makes one on its model, turns it on when
// the element is shown, ticks it, tells it of a catch or a bullet hit and reads its speed
// and scale; the element's hide turns it off.
#pragma once

#include "engine/core/Handle.h"
#include "run/ai/AiState.h"
#include "run/ai/CharacterAiState.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}
struct CharacterControllerState;

class CharacterAi {
public:
    // The distances along the run (leader x minus animal x) that drive the state.
    static constexpr float StartCrazyDistance = -220.0f;
    static constexpr float HideAheadDistance = -200.0f;
    static constexpr float HideBehindDistance = 70.0f;
    static constexpr float CrazyScale = 2.2f;
    static constexpr float CrazyTime = 40.0f;
    static constexpr float CrazyStartSpeedScale = 0.47f;
    // The character that leaves a box item where it is shot down instead of going dizzy.
    static constexpr int BoxItemCharacterId = 700;

    CharacterAi(engine::Transform& transform, int elementId, int characterId);

    // The element is shown: runs against the run's leader (none outside a run scene: the
    // AI then takes its state but does not move).
    void Activity();
    // The element is shown against this leader.
    void Activity(const CharacterControllerState& controllerState, engine::Transform& controlTransform);
    void Disactivity() { m_activity = false; }
    bool IsActivity() const { return m_activity; }

    void Update();
    // A bullet hit this character.
    void OnHit();
    // The character joined the queue.
    void OnCached();
    void SetTargetScale(float targetScale);

    // The element's animation speed: its share of the leader's speed times the leader's scale.
    float GetSpeedScale() const;
    glm::vec3 GetScale() const { return glm::vec3(m_state.CurScale); }
    AiState GetAiState() const { return m_state.AiState; }
    AiType GetAiType() const { return m_state.AiType; }
    AiCrazyState GetCrazyState() const { return m_state.CrazyState; }
    int GetCurCrazeLevel() const { return m_state.CurCrazeLevel; }
    // The working values, open to the run's tuning and to tests.
    CharacterAiState& State() { return m_state; }
    const CharacterAiState& State() const { return m_state; }

private:
    void Show();
    void UpdateState(float dx, float dt);
    void UpdateAvoid(float dz, float z, float dt);
    void UpdateRotation(float z, float dt);
    void UpdateScale(float dt);
    void UpdatePosition(float dx, float dt);
    void UpdateSpecialItem(const glm::vec3& position, float dt);
    void Hide();
    float AvoidWaitTime() const;

    engine::Handle<engine::Transform> m_transform;
    int m_elementId;
    int m_characterId;
    bool m_activity = false;
    CharacterAiState m_state;
    bool m_finded = false;
    const CharacterControllerState* m_controllerState = nullptr;
    engine::Handle<engine::Transform> m_controlTransform;
};
