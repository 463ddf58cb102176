#include "frame/config/MissionConfig.h"

#include "engine/assets/FieldReader.h"

void MissionConfig::Load(const engine::FieldReader& fields) {
    MaxActivityNumber = fields.Get<int>("MaxActivityNumber");
    MaxRankNumber = fields.Get<int>("MaxRankNumber");
    MissionShowDegree = fields.Get<bool>("MissionShowDegree");
    StartMissionIdList = fields.Get<std::vector<int>>("StartMissionIdList");
}
