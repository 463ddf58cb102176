// A party island on its own for the party's tests: a headless game on the shipped records
// and the party object the hub scene carries (the race with its animator, three lanes, the
// podium, the two effects), whose race is a small controller written for the test: each
// race lasts RaceSeconds and ends in "PartyRunFinish". The contestants' hub models are
// written for the test too, each named "Model<type id>" with an animated "body".
#pragma once

#include "frame/types/PartyState.h"
#include "hub/PartyIsland.h"
#include "support/TestWorld.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine
class PartyData;

class PartyWorld {
public:
    static constexpr float RaceSeconds = 0.5f;

    PartyWorld();
    ~PartyWorld();

    // Starts a party of these contestants (start order 0 to 2) won by `winOrder`.
    void Draw(const std::array<int, 3>& ids, int winOrder, bool canWinCharacter);
    // Three characters of different types, each with its hub model.
    static std::array<int, 3> Contestants(int firstType);
    void SetState(PartyState state);
    // One hub frame: the island's update, then the engine's frame.
    void Frame(int frames = 1);
    // The hub's controller, to hear the race's end; it starts in the next frame.
    void AddController();

    PartyIsland& Island() { return *m_island; }
    TestWorld& Test() { return m_world; }
    static PartyData& Party();
    engine::Transform* Lane(int index) const;
    engine::Transform* Podium(int place) const;
    engine::GameObject* DueEffect() const;
    engine::GameObject* RunEffect() const;
    engine::Animator& Race() const;
    // The name a character's hub model has here.
    static std::string ModelName(int characterId);

private:
    TestWorld m_world;
    engine::GameObject* m_base = nullptr;
    std::unique_ptr<PartyIsland> m_island;
};
