// A leader object built in code with the child layout the leader and its path cache index:
// a capsule, two speed-up effects, the run, size and clone rigs with one child per slot,
// the coin and rock animations and the water effect. The leader tests share it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <string>

namespace leadertest {

constexpr int RunRig = 2;
constexpr int SizeRig = 3;
constexpr int CloneRig = 5;

inline engine::Transform& BuildLeader(engine::World& world, int slots) {
    engine::GameObject* leader = world.CreateGameObject("leader");
    for (int child = 0; child < 8; ++child) {
        engine::GameObject* part =
            world.CreateGameObject("part" + std::to_string(child), &leader->GetTransform());
        const bool rig = child == RunRig || child == SizeRig || child == CloneRig;
        for (int slot = 0; rig && slot < slots; ++slot) {
            world.CreateGameObject("slot" + std::to_string(slot), &part->GetTransform());
        }
    }
    return leader->GetTransform();
}

inline engine::Transform& RigSlot(engine::Transform& leader, int rig, int slot) {
    return *leader.GetChild(rig)->GetChild(slot);
}

} // namespace leadertest
