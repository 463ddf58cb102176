#include "support/WaitingAnimal.h"

#include "frame/bus/NotificationUtil.h"
#include "run/ai/CharacterCageAi.h"
#include "run/state/RunStateManager.h"

#include <glm/gtc/quaternion.hpp>

void PlaceWaitingAnimal(const glm::vec3& at) {
    // The unfound cage lets its animal out at once; the found cage keeps its animal until the
    // leader reaches it. Each placing re-arms the cage it uses.
    static CharacterCageAi freeCage{nullptr, false};
    static CharacterCageAi foundCage{nullptr, true};
    const RunCharacterState& characters = *RunStateManager::Current().Character;
    const int shown = characters.GetCharacterShowNum();
    const glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
    freeCage.Reset();
    NotificationUtil::ShowNextCharacter(at, facing, &freeCage);
    if (characters.GetCharacterShowNum() == shown) {
        foundCage.Reset();
        NotificationUtil::ShowNextCharacter(at, facing, &foundCage);
    }
}
