// One contestant of the party: the hub model of the character the party record names at
// its start position, made again whenever the party draws someone new, idle or running
// with the race, and stood on a lane during the race or on the podium before and after it.
// The party island makes three and places them every frame.
#pragma once

#include "engine/core/Handle.h"

#include <optional>

namespace engine {
class Animator;
class GameObject;
class Transform;
class World;
} // namespace engine

// Where a contestant stands.
enum class PartyCharacterStateType {
    PartyPreview = 0,
    PartyRun = 1,
    PartyResult = 2,
};

class PartyCharacter {
public:
    // The contestant at start position `index` (0 to 2); its model is made in `world`.
    PartyCharacter(int index, engine::World& world);

    // Makes the model of the party's contestant when the record names a new one, sets its
    // run or idle animation, and stands it at `parent` with the stand `newState`.
    void Update(PartyCharacterStateType newState, engine::Transform* parent);
    // A new contestant gets its model (none for -1 or a character without a hub model),
    // the old one is removed.
    void UpdateObject();
    // The model runs while the race runs and idles otherwise.
    void UpdateAnimate();

    int ShowCharacterId() const { return m_showCharacterId; }
    // The model; null while there is none.
    engine::GameObject* Model() const { return m_showCharacter.Get(); }

    static constexpr float ModelScale = 0.18f;

private:
    int m_index;
    engine::World* m_world;
    int m_showCharacterId = -1;
    engine::Handle<engine::GameObject> m_showCharacter;
    engine::Handle<engine::Transform> m_Transform;
    engine::Handle<engine::Animator> m_showCharacterAnimator;
    // The stand the model was last placed at; none for a model not placed yet.
    std::optional<PartyCharacterStateType> m_partyState;
};
