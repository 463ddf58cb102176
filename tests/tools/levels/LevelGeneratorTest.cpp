// The level generator: the same configuration every run, a free lane in every pattern,
// a gentle first minute, and a pool plan that covers what the level shows.
#include "levels/LevelBuilder.h"
#include "levels/Patterns.h"
#include "levels/PoolPlan.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using levels::json;
using levels::Placement;

// Compares the dumped text of two builds, so a change in member order or number formatting fails
// as well as a changed value. The pool plan is compared as a JSON value, both times from one and
// the same level.
TEST(LevelGenerator, WritesTheSameConfigurationEveryRun) {
    EXPECT_EQ(levels::BuildLevelConfig().dump(), levels::BuildLevelConfig().dump());
    EXPECT_EQ(levels::BuildTutorialLevelConfig().dump(), levels::BuildTutorialLevelConfig().dump());
    const json config = levels::BuildLevelConfig();
    EXPECT_EQ(levels::BuildPoolConfig(config), levels::BuildPoolConfig(config));
}

TEST(LevelGenerator, FreeLaneIsTheWidestBandNoHazardReaches) {
    struct Case {
        const char* What;
        std::vector<Placement> Hazards;
        float Low;
        float High;
    };
    // The last number of a placement is its place across the ground, which runs from -8 to 8. A
    // rockM at 0.5 reaches 1.2 to each side, which leaves -8 to -0.7 (7.3 wide) and 1.7 to 8 (6.3
    // wide), and the wider band wins. The first number, along the course, does not part hazards:
    // the rocks at 0 and 9 count as one row.
    const std::vector<Case> cases = {
        {"open ground", {}, -8, 8},
        {"one rock off the middle", {{"rockM", 0, 0, 0.5f}}, -8, -0.7f},
        {"rocks at both banks", {{"rockS", -5, 0, -7.5f}, {"rockS", 5, 0, 7.5f}}, -6.7f, 6.7f},
        {"overlapping reaches", {{"rockL", 0, 0, -1}, {"rockL", 9, 0, 1}, {"crab", 0, 0, 6}}, -8, -2.8f},
        {"a hazard beyond the bank", {{"shark", 0, 0, 9}, {"rockX", 0, 0, -2}}, 0.6f, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const levels::Lane lane = levels::FreeLane(c.Hazards);
        EXPECT_NEAR(lane.Low, c.Low, 1e-4f);
        EXPECT_NEAR(lane.High, c.High, 1e-4f);
    }
}

TEST(LevelGenerator, EveryMixSetLeavesALaneAndMirrorsOnlyAsymmetricHazards) {
    const json config = levels::BuildLevelConfig();
    int sets = 0;
    for (const json& set : config.at("MixGroupsParametesList")) {
        if (set.at("LayerType") != "MixObstacle") {
            continue;
        }
        ++sets;
        SCOPED_TRACE(set.at("Id").get<std::string>());
        std::vector<Placement> hazards;
        for (const json& p : set.at("GroupsList").at(0).at("Groups")) {
            for (std::size_t i = 0; i < p.at("ContainObjects").size(); ++i) {
                const json& at = p.at("ContainObjectPositions").at(i);
                hazards.push_back({p.at("ContainObjects").at(i).get<std::string>(), at[0].get<float>(),
                                   at[1].get<float>(), at[2].get<float>()});
                // A hazard may stand up to one unit past the bank at 8, from where it can still
                // reach in.
                EXPECT_LE(std::abs(at[2].get<float>()), 9.0f) << "hazard off the ground";
            }
        }
        EXPECT_GE(levels::FreeLane(hazards).Width(), levels::MinFreeLane);
        // The chase's lane stays on its side from one placement to the next.
        const bool mirrors = !levels::IsSymmetric(hazards) && set.at("Id") != "0";
        EXPECT_EQ(set.at("FlipState").at(2).get<float>() > 0.0f, mirrors);
    }
    // Keeps the loop from passing on a level that holds few or no obstacle sets.
    EXPECT_GE(sets, 30);
}

// At 58 units in the first second, a minute without speeding up would cover 3480. The run must
// gain on that yet stay under 4500, a mean of 75 a second.
TEST(LevelGenerator, TheFirstMinuteIsGentle) {
    EXPECT_NEAR(levels::RunDistance(1.0f), 58.0f, 0.5f);
    const float minute = levels::RunDistance(levels::GentleSeconds);
    EXPECT_GT(minute, 58.0f * 60.0f);
    EXPECT_LT(minute, 75.0f * 60.0f);
    const json config = levels::BuildLevelConfig();
    for (const json& layer : config.at("LayerCfgsList")) {
        if (layer.at("Type") != "MixObstacle") {
            continue;
        }
        const json& first = layer.at("GlobalCfgElements").at(0);
        EXPECT_EQ(first.at("ElementGroupConfigKey"), "mix_start");
        // EndNo counts groups, so times the group step it is the distance where the opening mix
        // ends.
        EXPECT_GE(first.at("EndNo").get<float>() * levels::MixGroupStep, minute);
    }
}

TEST(LevelGenerator, PoolPlanCoversWhatTheLevelShowsWithinTheAiBudget) {
    const json config = levels::BuildLevelConfig();
    const json pools = levels::BuildPoolConfig(config);
    int fixedCopies = 0;
    std::map<std::string, int> sizes;
    for (const json& pool : pools.at("AllPrefabPoolParameters")) {
        const std::string type = pool.at("BelongType");
        sizes[type + "/" + pool.at("Id").get<std::string>()] = pool.at("ContainNumber").get<int>();
        EXPECT_EQ(pool.at("ContainPrefab"), "Prefab/" + type + "/" + pool.at("Id").get<std::string>());
        // Only pools of a fixed number count towards the budget, and effects are left out of it.
        if (!pool.at("AutoEnsureNumber").get<bool>() && type != "Effect") {
            fixedCopies += pool.at("ContainNumber").get<int>();
        }
    }
    for (const auto& [pool, shown] : levels::MostShown(config)) {
        SCOPED_TRACE(pool);
        // Stops here for a missing pool, since the lookup below would add it with a size of 0.
        ASSERT_TRUE(sizes.contains(pool));
        EXPECT_GE(sizes[pool], shown);
    }
    EXPECT_LE(fixedCopies, 300);
}

} // namespace
