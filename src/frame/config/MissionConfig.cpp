/*
 * Reads the mission settings and checks that there is an active slot and that the start list has
 * no negative or repeated id.
 */
#include "frame/config/MissionConfig.h"

#include "engine/assets/FieldReader.h"

#include <algorithm>
#include <cstddef>
#include <string>

void MissionConfig::Load(const engine::FieldReader& fields) {
    MaxActivityNumber = fields.Get<int>("MaxActivityNumber");
    MaxRankNumber = fields.Get<int>("MaxRankNumber");
    MissionShowDegree = fields.Get<bool>("MissionShowDegree");
    StartMissionIdList = fields.Get<std::vector<int>>("StartMissionIdList");
    if (MaxActivityNumber < 1) {
        fields.Fail("MaxActivityNumber", "must be at least 1: the mission screens show that many slots");
    }
    for (std::size_t i = 0; i < StartMissionIdList.size(); ++i) {
        const int id = StartMissionIdList[i];
        // Only the entries before this one are searched, so an id does not match itself. For 4, 7,
        // 4 the third entry finds the first 4 and stops loading; an empty list passes.
        const auto earlier = StartMissionIdList.begin() + static_cast<std::ptrdiff_t>(i);
        if (id < 0 || std::find(StartMissionIdList.begin(), earlier, id) != earlier) {
            fields.Fail("StartMissionIdList", "entry " + std::to_string(i) + " (" + std::to_string(id) +
                                                  ") must be a mission id listed once");
        }
    }
}
