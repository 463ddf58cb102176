/*
 * Moves the transform along a parabola in fixed x steps until it reaches an aim that LoaddingNext
 * pushes forward. Start has to run first, as Update does nothing without the transform.
 */
#include "ui/LoaddingUfo.h"

void LoaddingUfo::Start() {
    m_transform = GetTransform();
    m_transform->SetLocalPosition(StartPosition);
    m_startPosition = StartPosition;
    m_targetPosition = TargetPosition;
    m_curTargetPosotionX = StartPosition.x;
}

void LoaddingUfo::Update() {
    if (!m_transform) {
        return;
    }
    const float x = m_transform->LocalPosition().x;
    // The test comes before the step, so x can pass the aim by less than one Step.
    if (x >= m_curTargetPosotionX) {
        return;
    }
    // The distance travelled from the start shapes the arc: at 0 the height is -1 + 4 = 3, the
    // start's, and at 5 it is 3 - 0.16 * 25 = -1, the target's.
    const float a = x + Step - m_startPosition.x;
    m_transform->SetLocalPosition({x + Step, m_targetPosition.y + 4.0f - 0.16f * a * a, m_startPosition.z});
}

void LoaddingUfo::LoaddingNext() {
    // Each call adds 5 / 6, about 0.83, so the sixth brings the aim to the target's x; further
    // calls would move it beyond.
    m_curTargetPosotionX += (m_targetPosition.x - m_startPosition.x) / 6.0f;
}
