// Keeps a copy of every hazard kind of the course live in front of a running queue, for the
// run-frame benchmark and the allocation test: it spawns a free copy of each obstacle pool
// the way the course does, spread across the lanes ahead of the leader, and once the queue
// has run past a copy it returns it and sets one out ahead again.
#pragma once

#include "frame/types/ObjectType.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/SpawnPool.h"

#include <array>
#include <cstdint>
#include <string_view>

class HazardKeeper {
public:
    static constexpr std::array<std::string_view, 12> Pools = {"rockS", "rockM",  "rockL",   "rockX",
                                                               "bull",  "crab",   "chomper", "shark",
                                                               "magma", "meteor", "mammoth", "skeletons"};
    // Where the copies stand ahead of the leader, and how far behind it one is set out again.
    static constexpr float FirstAhead = 30.0f;
    static constexpr float Spacing = 9.0f;
    static constexpr float PassedBehind = 30.0f;
    static constexpr float LaneOffset = 4.5f;

    // Sets out the copies that are missing or passed; call between frames.
    void Keep(float leaderX) {
        SpawnPool* obstacles = PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle);
        for (std::size_t i = 0; i < Pools.size(); ++i) {
            Held& held = m_held[i];
            const bool live = held.Element && held.Element->State && held.Element->Serial() == held.Serial;
            if (live && held.Element->CacheTransform->Position().x > leaderX - PassedBehind) {
                continue;
            }
            if (live) {
                obstacles->Unload(held.Element, held.Serial);
            }
            held = {};
            const PrefabPool* pool = obstacles->GetPrefabPool(Pools[i]);
            if (!pool || pool->DeactivityNumber() == 0) {
                continue;
            }
            if (PrefabElement* element = obstacles->Load(Pools[i])) {
                const float z = (i % 3 == 0) ? 0.0f : (i % 3 == 1 ? LaneOffset : -LaneOffset);
                element->CacheTransform->SetPosition(
                    {leaderX + FirstAhead + Spacing * static_cast<float>(i), 0.0f, z});
                held = {element, element->Serial()};
            }
        }
    }

    // How many kinds have a copy of this keeper's live.
    int Live() const {
        int live = 0;
        for (const Held& held : m_held) {
            live += held.Element && held.Element->State && held.Element->Serial() == held.Serial ? 1 : 0;
        }
        return live;
    }

private:
    struct Held {
        PrefabElement* Element = nullptr;
        std::uint32_t Serial = 0;
    };
    std::array<Held, Pools.size()> m_held{};
};
