#include "run/ai/CharacterAi.h"

CharacterAi::CharacterAi(engine::Transform& transform, int elementId, int characterId)
    : m_transform(&transform), m_elementId(elementId), m_characterId(characterId) {}

void CharacterAi::Activity() {
    m_activity = true;
    State = AiState::StaticShow;
    CurCrazeLevel = 0;
}
