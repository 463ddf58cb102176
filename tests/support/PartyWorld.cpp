/*
 * Builds a small party island from JSON written at start-up and runs the game's PartyIsland on it.
 * The constructor sets up the game and its records, writes the animator controllers and character
 * models, then creates the object tree and the island that works on it. A test draws a party, sets
 * the party state and advances with Frame, then looks at lanes, podium, effects and the race
 * animator. Those accessors go by child index, so they depend on the order in PartyObject.
 */
#include "support/PartyWorld.h"

#include "data/CharacterData.h"
#include "data/CharacterElementData.h"
#include "data/DataManager.h"
#include "data/PartyData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "frame/Util.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "game/flow/EduGameController.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {

// Models are written for types 0 to 7, and Contestants checks its range against the same number.
constexpr int ModelTypes = 8;

// Idle at -1; race i when "state" is i, ending in the race's event.
json RaceController() {
    json anyState = json::array();
    json states = json::array({{{"Name", "Idle"}, {"Length", 0.1}, {"Loop", true}}});
    for (int race = 0; race < 3; ++race) {
        const std::string name = "Race" + std::to_string(race);
        // Being an any-state transition, it does not depend on which state the animator is in.
        anyState.push_back(
            {{"To", name}, {"Conditions", {{{"Parameter", "state"}, {"Mode", "Equals"}, {"Value", race}}}}});
        // With "state" at 1, Race1 plays once and calls PartyRunFinish at 0.5 seconds, the very
        // end of the clip. The way back to Idle opens when "state" returns to -1, not when the
        // clip ends.
        states.push_back(
            {{"Name", name},
             {"Length", PartyWorld::RaceSeconds},
             {"Loop", false},
             {"Events",
              {{{"Time", PartyWorld::RaceSeconds},
                {"Component", "PartyAnimatorController"},
                {"Method", "PartyRunFinish"}}}},
             {"Transitions",
              {{{"To", "Idle"},
                {"Conditions", {{{"Parameter", "state"}, {"Mode", "Equals"}, {"Value", -1}}}}}}}});
    }
    return {{"Parameters", {{{"Name", "state"}, {"Type", "Int"}, {"Default", -1}}}},
            {"DefaultState", "Idle"},
            {"AnyState", anyState},
            {"States", states}};
}

json ModelController() {
    return {{"Parameters", {{{"Name", "state"}, {"Type", "Int"}, {"Default", 0}}}},
            {"DefaultState", "Idle"},
            {"States", {{{"Name", "Idle"}, {"Length", 1.0}, {"Loop", true}}}}};
}

json Model(int typeId) {
    return {{"Name", "Model" + std::to_string(typeId)},
            {"Children",
             {{{"Name", "body"},
               {"Components", {{{"Type", "Animator"}, {"Controller", "Animators/Test/PartyModel"}}}}},
              {{"Name", "select"}},
              {{"Name", "select_quan"}}}}};
}

// Place 0 keeps the default transform and the others sit at x = 1 and x = 2, so a test can tell by
// position where a model was put.
json Places(const char* name) {
    return {{"Name", name},
            {"Children",
             {{{"Name", "0"}},
              {{"Name", "1"}, {"Transform", {{"Position", {1.0f, 0.0f, 0.0f}}}}},
              {{"Name", "2"}, {"Transform", {{"Position", {2.0f, 0.0f, 0.0f}}}}}}}};
}

// The order of the children is fixed by the accessors below: 0 Look, 1 Race, 2 Podium, 3 Effects.
// The animator sits on the same object as PartyAnimatorController, the component its events name.
json PartyObject() {
    json race = Places("Race");
    race["Components"] = {{{"Type", "Animator"}, {"Controller", "Animators/Test/PartyRace"}},
                          {{"Type", "PartyAnimatorController"}}};
    return {{"Name", "PartyIsland"},
            {"Children",
             {{{"Name", "Look"}},
              race,
              Places("Podium"),
              {{"Name", "Effects"}, {"Children", {{{"Name", "Due"}}, {{"Name", "Finished"}}}}}}}};
}

} // namespace

// The order matters: the controllers and models must be written before anything loads them by
// path, and the tree must exist before PartyIsland receives its transform.
PartyWorld::PartyWorld()
    : m_world({.Generated = TestWorld::Root::Scratch, .ClockTicks = TestStartTicks, .Seed = 7}) {
    engine::Log::SetEcho(false);
    m_world.AttachGame();
    TestWorld::LoadRecords();
    StateManager::Instance()->FirstInit();
    m_world.WriteGenerated("Animators/Test/PartyRace.json", RaceController().dump());
    m_world.WriteGenerated("Animators/Test/PartyModel.json", ModelController().dump());
    for (int type = 0; type < ModelTypes; ++type) {
        m_world.WriteGenerated(Util::GetEduCharacterPrefabPath(type) + ".json", Model(type).dump());
    }
    m_base = m_world.InstantiateTree(PartyObject(), "party island");
    m_world.Step();
    m_island = std::make_unique<PartyIsland>(m_base->GetTransform());
}

// Members go in reverse order of declaration, so the island is destroyed before the world that
// owns the objects it works on.
PartyWorld::~PartyWorld() = default;

// WinOrder is set last, so it replaces whatever winner the change of party left behind.
void PartyWorld::Draw(const std::array<int, 3>& ids, int winOrder, bool canWinCharacter) {
    Party().ChangeToNextParty(ids, canWinCharacter);
    Party().WinOrder = winOrder;
}

// The three types are consecutive: 5 gives types 5, 6 and 7, while 6 throws because 6 + 3 is more
// than 8.
std::array<int, 3> PartyWorld::Contestants(int firstType) {
    if (firstType < 0 || firstType + 3 > ModelTypes) {
        throw std::out_of_range("the party world has hub models of types 0 to 7 only");
    }
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    return {characters.GetCharacterIdBelongType(firstType),
            characters.GetCharacterIdBelongType(firstType + 1),
            characters.GetCharacterIdBelongType(firstType + 2)};
}

void PartyWorld::SetState(PartyState state) {
    GameContext::Current().Get<EduStateManager>().PartyState = state;
}

// The island updates first, so what it sets on an animator or object is in place when the engine
// runs the same frame.
void PartyWorld::Frame(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_island->Update();
        m_world.Step();
    }
}

void PartyWorld::AddController() {
    m_world.Make<EduGameController>("EduGameController");
}

PartyData& PartyWorld::Party() {
    return *DataManager::Instance()->GetPartyData();
}

engine::Transform* PartyWorld::Lane(int index) const {
    return m_base->GetTransform().GetChild(1)->GetChild(index);
}

engine::Transform* PartyWorld::Podium(int place) const {
    return m_base->GetTransform().GetChild(2)->GetChild(place);
}

engine::GameObject* PartyWorld::DueEffect() const {
    return m_base->GetTransform().GetChild(3)->GetChild(0)->GetGameObject();
}

// The second child of Effects, which the tree names "Finished".
engine::GameObject* PartyWorld::RunEffect() const {
    return m_base->GetTransform().GetChild(3)->GetChild(1)->GetGameObject();
}

engine::Animator& PartyWorld::Race() const {
    return *m_base->GetTransform().GetChild(1)->GetGameObject()->GetComponent<engine::Animator>();
}

std::string PartyWorld::ModelName(int characterId) {
    return "Model" +
           std::to_string(
               DataManager::Instance()->GetCharacterData()->GetCharacterElementData(characterId).TypeId);
}
