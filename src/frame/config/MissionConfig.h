// The mission part of the global configuration: how many missions are active at a time
// and which missions are active on a fresh installation. The mission record reads it
// when it loads.
#pragma once

#include <vector>

namespace engine {
class FieldReader;
}

struct MissionConfig {
    // Every field is required; a missing or mistyped one, no active slot, or a start list
    // with a negative or repeated id stops with an engine::ContentError. The mission
    // record checks that the start list names shipped missions.
    void Load(const engine::FieldReader& fields);

    // The number of active mission slots.
    int MaxActivityNumber = 0;
    // Read by nothing in the game.
    int MaxRankNumber = 0;
    // Read by nothing in the game.
    bool MissionShowDegree = false;
    // The missions active on a fresh installation; its length also caps the number of
    // active missions loaded from the store.
    std::vector<int> StartMissionIdList;
};
