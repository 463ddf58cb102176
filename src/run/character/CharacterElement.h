// One animal that can appear in a run: its scene model, its run state, its AI while it
// runs free and the cage that showed it. The element cache makes and owns the elements;
// the queue shows them, lets them join and leave, and routes their body contacts here,
// where the element decides from the buffs in force whether it dies and how.
#pragma once

#include "frame/types/CharacterDeadType.h"
#include "frame/types/TagType.h"
#include "run/ai/CharacterAi.h"
#include "run/character/CharacterContainerObject.h"
#include "run/character/CharacterElementState.h"

#include <memory>
#include <string>
#include <string_view>

class CharacterCageAi;
class CharacterElementData;

class CharacterElement {
public:
    CharacterElement(int characterId, int elementId, float baseScale, engine::Transform* parent,
                     std::shared_ptr<engine::Material> tipMaterial);

    void Init();
    void Show(const glm::vec3& startPosition, const glm::quat& startRotation, CharacterCageAi* myCageAi);
    void Hide();
    void AddToManager();
    void RemoveFromManager(CharacterDeadType deadtype);
    void Collider(engine::Collider* collider);
    void BuffVoice(std::string_view voice);
    void UpdateBuffTime(bool godTime, bool bigTime, bool immuneWaterTime, bool rockTime);
    bool CheckColliderIsBig(const engine::Collider* collider) const;
    bool CheckColliderIsGod(const engine::Collider* collider) const;
    void SetRockSpeedUp(bool isRockSpeedUp) { m_rockSpeedUp = isRockSpeedUp; }
    void DestorySelf();
    // The frame of a shown element; `leaderSpeedScale` is the leader's CurSpeedScale.
    void Update(float leaderSpeedScale);
    bool IsFinded() const;

    bool Activity = false;
    int Id;
    int CharacterId;
    int CharacterTypeId;
    CharacterElementState State;
    CharacterContainerObject ContainerObject;
    CharacterAi Ai;
    CharacterCageAi* CageAi = nullptr;

private:
    // Whether the protections in force keep a contact of that tag from killing.
    bool IsProtectedFrom(TagType colliderTagType) const;
    void CheckAbility(TagType colliderTagType, bool showTomb, bool showDeadEffect, CharacterDeadType type);
    void CharacterDead(bool showTomb, bool showDeadEffect, CharacterDeadType type);
    void ThrowBody(const glm::vec3& force);
    glm::vec3 ModelPosition() const;
    glm::quat ModelRotation() const;

    float m_baseScale;
    CharacterElementData* m_characterData;
    std::string m_deadEffectName = "characterDeadEffect";
    bool m_rockSpeedUp = false;
    // Between AddToManager and RemoveFromManager.
    bool m_inQueue = false;
    // A runner that went into the water beside the course while protected from it.
    bool m_wadingProtected = false;
};
