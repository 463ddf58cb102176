/*
 * Turns the mission rows of the asset into plain structs, with the goals nested inside each
 * mission. Load walks the rows, and ReadGoal builds one goal from each nested row. MissionData
 * numbers missions by row order and stores progress under that number, so new rows belong at the
 * end: one inserted earlier would hand saved progress to other missions.
 */
#include "data/MissionDataConfig.h"

#include "engine/assets/FieldReader.h"

#include <array>
#include <string_view>

namespace {

// The result of GetEnum is cast straight to the enum, so both name lists must stay in the order of
// their enumerators.
constexpr std::array<std::string_view, 2> LifeCycleNames = {"QuickGame", "WholeTime"};
constexpr std::array<std::string_view, 2> ConditionNames = {"More", "Less"};

MissionDataGoalConfig ReadGoal(const engine::FieldReader& row) {
    MissionDataGoalConfig goal;
    goal.DataValueType = row.Get<int>("DataValueType");
    goal.DataType = row.Get<std::string>("DataType");
    goal.Offset = row.Get<int>("Offset");
    goal.Condition = static_cast<MissionGoalCondition>(row.GetEnum("Condition", ConditionNames));
    goal.Goal = row.Get<int>("Goal");
    goal.ShowInDes = row.Get<bool>("ShowInDes");
    return goal;
}

} // namespace

void MissionDataConfig::Load(const engine::FieldReader& fields) {
    ConfigElementList.clear();
    for (const engine::FieldReader& row : fields.Elements("ConfigElementList")) {
        MissionDataConfigElement element;
        element.Id = row.Get<int>("Id");
        element.LifeCycle = static_cast<MissionLifeCycle>(row.GetEnum("LifeCycle", LifeCycleNames));
        element.Rank = row.Get<int>("Rank");
        for (const engine::FieldReader& goal : row.Elements("DataGoalList")) {
            element.DataGoalList.push_back(ReadGoal(goal));
        }
        ConfigElementList.push_back(std::move(element));
    }
}
