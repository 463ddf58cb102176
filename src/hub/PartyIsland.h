// The party island of the hub, made on the scene's party object as the last step of the
// hub's loading and ticked every frame while the hub runs. It stands the three contestants
// on their lanes during the race and on the podium before and after it, plays the race the
// drawn winner wins, and switches the party-due and race-finished effects. The object's
// child 1 carries the race's animator and the three lanes, child 2 the podium places 0 to
// 2, child 3 the party-due effect (child 0) and the race-finished effect (child 1).
#pragma once

#include "engine/core/Handle.h"
#include "frame/types/PartyState.h"
#include "hub/PartyCharacter.h"

#include <array>
#include <memory>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

class PartyIsland {
public:
    static constexpr int ContestantCount = 3;

    // A party object without some of these parts logs one line naming them; the island
    // then does without them.
    explicit PartyIsland(engine::Transform& baseObject);

    void Update();
    // Each switches its effect only when its flag changes.
    void ShowRunEffect();
    void HideRunEffect();
    void ShowPrepareEffect();
    void HidePrepareEffect();

    // The contestant at start position `index` (0 to 2).
    const PartyCharacter& Character(int index) const;
    bool IsRunEffectShown() const { return m_showRunEffect; }
    bool IsPrepareEffectShown() const { return m_showPrepareEffect; }

private:
    void UpdateCharacters(PartyState state);
    void UpdateRun(PartyState state);

    std::array<engine::Handle<engine::Transform>, ContestantCount> m_partyRunTransformArray;
    std::array<engine::Handle<engine::Transform>, ContestantCount> m_partyFinishArray;
    engine::Handle<engine::Animator> m_partyRunAnimator;
    PartyState m_lastFramePartyState = PartyState::Prepare;
    std::array<std::unique_ptr<PartyCharacter>, ContestantCount> m_showCharacterArray;
    engine::Handle<engine::GameObject> m_partyPrepareEffect;
    bool m_showPrepareEffect = false;
    engine::Handle<engine::GameObject> m_partyRunEffect;
    bool m_showRunEffect = false;
};
