// A headless game with its records loaded, a "PoolRoot" in the scene and a small model for
// every character type written into a temporary generated folder: the catch box (child 0),
// the body with its view, shadow, trails and arrow (child 1) and three shield icons
// (child 2). For the tests of the character elements and the queue.
#pragma once

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "frame/GlobalStringConst.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/state/RunStateManager.h"
#include "support/TestWorld.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace character_fixture {

inline nlohmann::json ModelJson() {
    using nlohmann::json;
    const json trigger = {{"Type", "BoxCollider"}, {"IsTrigger", true}};
    const json shield = {{"Name", "shield"},
                         {"Children", json::array({{{"Name", "s0"}}, {{"Name", "s1"}}, {{"Name", "s2"}}})}};
    const json body = {
        {"Name", "body"},
        {"Components",
         json::array({{{"Type", "Rigidbody"}, {"UseGravity", false}}, {{"Type", "BoxCollider"}}})},
        {"Children",
         json::array(
             {{{"Name", "view"}, {"Components", json::array({{{"Type", "MeshRenderer"}, {"Mesh", "Box"}}})}},
              {{"Name", "shadow"}},
              {{"Name", "trail"}, {"Children", json::array({{{"Name", "small"}}, {{"Name", "big"}}})}},
              {{"Name", "arrow"}}})}};
    return {{"Name", "car"},
            {"Children",
             json::array({{{"Name", "controller"}, {"Components", json::array({trigger})}}, body, shield})}};
}

// The leader: capsule (child 0), two speed-up effects (child 1), the run, size and clone
// rigs (children 2, 3, 5) with a slot each for up to `slots` members, the coin and rock
// animations (4, 6) and the water effect (7).
inline nlohmann::json LeaderJson(int slots) {
    using nlohmann::json;
    const json particles = json::array({{{"Type", "ParticleSystem"}}});
    const auto rig = [slots](const char* name) {
        json children = json::array();
        for (int i = 0; i < slots; ++i) {
            children.push_back({{"Name", "slot" + std::to_string(i)}});
        }
        return json{{"Name", name}, {"Children", children}};
    };
    const json capsule = {{"Name", "capsule"},
                          {"Tag", "CharacterMainController"},
                          {"Components", json::array({{{"Type", "CapsuleCollider"}, {"IsTrigger", true}}})}};
    const json speedUp = {{"Name", "speedUp"},
                          {"Children", json::array({{{"Name", "a"}, {"Components", particles}},
                                                    {{"Name", "b"}, {"Components", particles}}})}};
    return {{"Name", "CharacterController"},
            {"Children", json::array({capsule,
                                      speedUp,
                                      rig("run"),
                                      rig("size"),
                                      {{"Name", "coin"}},
                                      rig("clone"),
                                      {{"Name", "rock"}},
                                      {{"Name", "water"}, {"Components", particles}}})}};
}

} // namespace character_fixture

class CharacterFixture : public ::testing::Test {
protected:
    // The highest type id a fixture model is written for.
    static constexpr int TypeIds = 80;

    CharacterFixture() : m_world({.Generated = TestWorld::Root::Scratch}) {
        const std::string model = character_fixture::ModelJson().dump();
        for (int type = 0; type < TypeIds; ++type) {
            char name[40];
            std::snprintf(name, sizeof name, "Prefab/Character/Car/car_%03d.json", type);
            m_world.WriteGenerated(name, model);
        }
        m_world.WriteGenerated("Prefab/Character/CharacterController.json",
                               character_fixture::LeaderJson(16).dump());
        m_world.AttachGame();
        m_world.LoadRecords().FirstInitEnd();
        World().CreateGameObject("PoolRoot");
        RunStateManager::Current().Init();
    }

    static CharacterData& Characters() { return *DataManager::Instance()->GetCharacterData(); }
    static RunStateManager& Run() { return RunStateManager::Current(); }
    static void SetFinded(int characterId, bool finded) {
        Characters().GetCharacterElementData(characterId).Finded = finded;
    }
    engine::World& World() { return m_world.World(); }
    // A collider on an object of that tag, as an obstacle would carry.
    engine::BoxCollider* TaggedCollider(TagType tag) {
        engine::GameObject* object = World().CreateGameObject("obstacle");
        object->SetTag(GlobalStringConst::GetString(tag));
        return object->AddComponent<engine::BoxCollider>();
    }
    void Step(int frames = 1) { m_world.Step(frames); }
    engine::Engine& Engine() { return m_world.Engine(); }

private:
    // The shipped content, with the test's models in a scratch generated folder.
    TestWorld m_world;
};
