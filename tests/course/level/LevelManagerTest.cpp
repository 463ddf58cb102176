// The level manager and its layers: the start fills every layer, each leader report moves at
// most one layer one step in layer order (after a frame longer than a phone's, one step for
// each phone frame it held), the mix-obstacle layer moves a group in five reports, a replay
// rebuilds the layers, and a full course moves without allocating.
#include "course/level/LevelManager.h"

#include "LevelFixture.h"
#include "engine/time/Time.h"
#include "frame/bus/NotificationUtil.h"
#include "support/Allocations.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using leveltest::Arrangement;
using leveltest::ChoiceSet;
using leveltest::Configuration;
using leveltest::GroupSet;
using leveltest::json;
using leveltest::Layer;
using leveltest::Level;
using leveltest::List;
using leveltest::Stage;

// Layers of one group set "g" each (its single list from `list`), plus the set "0".
json Course(json list, json layers) {
    // The padding set "0" comes before "g", so "g" is always index 1 of the group sets, which the
    // full-course test relies on when it edits the JSON. The stage "one" leads to "g" through the
    // element "e_g" and the choice set "c_g", each with a single option, so the chooser has
    // nothing to vary.
    return Configuration(
        {GroupSet("0",
                  {{{"ListName", "none"}, {"ObjectType", list["ObjectType"]}, {"Groups", json::array()}}}),
         GroupSet("g", {std::move(list)})},
        {ChoiceSet("c_g", {"g"})}, {{{"Id", "e_g"}, {"MixGroupsRadomGroupList", {"c_g"}}}},
        {{{"Id", "one"}, {"ElementConfigList", {"e_g"}}, {"ElementConfigRepeatNo", {1}}}}, std::move(layers));
}

class LevelManagerTest : public leveltest::LevelTest {
protected:
    LevelManagerTest() {
        // The pool sizes leave spare copies. Three groups of two rocks use 6 of the 12, so a count
        // that changes in a test comes from a move and not from a shortage.
        Pools({Pool("ground", ObjectType::Landforms, 12), Pool("rock", ObjectType::Obstacle, 12),
               Pool("coin", ObjectType::Item, 24)});
    }

    // The centres keep the order of the layer's own list, oldest group first, so comparing them
    // checks the rotation of the list as well as the positions.
    static std::vector<float> Centres(const LevelLayerManager& layer) {
        std::vector<float> centres;
        for (const auto& group : layer.CurShowGroups()) {
            centres.push_back(group->CenterPosition.x);
        }
        return centres;
    }
    // The position travels over the notification bus instead of through a call on the manager, so
    // a report reaches a manager only while it is listening.
    static void Report(float x) { NotificationUtil::CheckLevelLayerUpdate(x); }
};

TEST_F(LevelManagerTest, TwoLayersDueInOneReportMoveOneAfterTheOther) {
    Level level(Course(List("Landforms", {Arrangement("Landforms", {{"ground", {0, 0, 0}}})}),
                       {Layer("NearbyView", {Stage("one", 1)}, 2, 10.0f, 5.0f),
                        Layer("BelowWater", {Stage("one", 1)}, 2, 10.0f, 5.0f)}));
    LevelManager manager(level.Config, *level.Lookup);
    manager.Awake();
    manager.Init();
    LevelLayerManager& first = *manager.GetLayer(LevelLayerType::NearbyView);
    LevelLayerManager& second = *manager.GetLayer(LevelLayerType::BelowWater);
    EXPECT_EQ(Centres(first), (std::vector<float>{0.0f, 10.0f}));
    // Two layers of two groups with one ground each make 4 copies.
    EXPECT_EQ(Spawned(ObjectType::Landforms, "ground"), 4);

    // Each row holds the first layer's two centres, then the second's. At 12 both layers are due:
    // the first report takes the near layer's group from 0 to 20, the second does the same for the
    // other layer, and the third finds nothing left to move.
    const std::vector<std::vector<float>> expected = {
        {10.0f, 20.0f, 0.0f, 10.0f}, {10.0f, 20.0f, 10.0f, 20.0f}, {10.0f, 20.0f, 10.0f, 20.0f}};
    for (const std::vector<float>& centres : expected) {
        Report(12.0f);
        std::vector<float> both = Centres(first);
        const std::vector<float> other = Centres(second);
        both.insert(both.end(), other.begin(), other.end());
        EXPECT_EQ(both, centres);
    }
    // A move gives back the old copy for the one it places, so the count stays at 4.
    EXPECT_EQ(Spawned(ObjectType::Landforms, "ground"), 4);
    manager.Reset();
}

TEST_F(LevelManagerTest, TheMixLayerMovesItsOldestGroupInFiveReportsWhateverTheRunnersPosition) {
    // The two rocks lie on opposite sides of the centre, so each half returned or placed changes
    // the rock count by exactly one and shows which phase a report ran.
    Level level(
        Course(List("Obstacle", {Arrangement("Obstacle", {{"rock", {-5, 0, 1}}, {"rock", {5, 0, -1}}})}),
               {Layer("MixObstacle", {Stage("one", 1)}, 2, 50.0f, 5.0f)}));
    LevelManager manager(level.Config, *level.Lookup);
    manager.Awake();
    manager.Init();
    LevelLayerManager& layer = *manager.GetLayer(LevelLayerType::MixObstacle);
    // The fill used orders 0 and 1, so the group that moves next gets order 2.
    EXPECT_EQ(layer.State().CurNormalMixGroupOrder(), 2);

    struct Step {
        float RunnerX;
        int State;
        int Rocks;
        std::vector<float> Centres;
    };
    // The trace starts with 4 rocks. Two reports return the halves of the group at 0 (3, then 2
    // rocks), two place them at 100 (3, then 4), and the fifth puts the group at the back of the
    // list. Until then it stays in front, hence {100, 50}. From the second report on the runner is
    // far behind, which shows that a started move runs to its end, while the sixth report starts
    // no new one.
    const std::vector<Step> steps = {
        {100.0f, 1, 3, {0.0f, 50.0f}},     {-1000.0f, 2, 2, {0.0f, 50.0f}},
        {-1000.0f, 3, 3, {100.0f, 50.0f}}, {-1000.0f, 4, 4, {100.0f, 50.0f}},
        {-1000.0f, 0, 4, {50.0f, 100.0f}}, {-1000.0f, 0, 4, {50.0f, 100.0f}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The run state changes just before the fifth report. Had the group's state been recorded
        // when the move began, entry 2 would still read Normal.
        if (i == 4) {
            Run().Level->StartSaveCharacter();
        }
        Report(steps[i].RunnerX);
        EXPECT_EQ(layer.MixObstacleState(), steps[i].State) << "report " << i;
        EXPECT_EQ(Spawned(ObjectType::Obstacle, "rock"), steps[i].Rocks) << "report " << i;
        EXPECT_EQ(Centres(layer), steps[i].Centres) << "report " << i;
    }
    // Only the finished move told the run state of its group.
    EXPECT_EQ(Run().Level->CurShowGroupArray[2], RunLevelStateType::SaveCharacter);
    // Group 1 was placed by the fill and did not move, so the later change of run state leaves its
    // entry alone.
    EXPECT_EQ(Run().Level->CurShowGroupArray[1], RunLevelStateType::Normal);
    manager.Reset();
}

// A slow device's frame holds several of a phone's: its report takes as many steps, so the
// mix-obstacle layer, last in the layer order, keeps up with the runner.
TEST_F(LevelManagerTest, AReportAfterALongFrameTakesAStepForEachPhoneFrameItHeld) {
    struct Row {
        float PhoneFrames;
        int State;
        std::vector<float> Centres;
    };
    // Five steps finish one move, so 5 frames end in state 0 with the list rotated. With 7 frames
    // the remaining two steps return both halves of the next group, at 50, whose centre has not
    // changed yet.
    const Row rows[] = {
        {1.0f, 1, {0.0f, 50.0f}},   {2.0f, 2, {0.0f, 50.0f}},   {4.0f, 4, {100.0f, 50.0f}},
        {5.0f, 0, {50.0f, 100.0f}}, {7.0f, 2, {50.0f, 100.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.PhoneFrames);
        Level level(
            Course(List("Obstacle", {Arrangement("Obstacle", {{"rock", {-5, 0, 1}}, {"rock", {5, 0, -1}}})}),
                   {Layer("MixObstacle", {Stage("one", 1)}, 2, 50.0f, 5.0f)}));
        LevelManager manager(level.Config, *level.Lookup);
        manager.Awake();
        manager.Init();
        // The game's frame time is the engine's scaled one times the rate, which is the scale.
        engine::Time::SetTimeScale(std::sqrt(row.PhoneFrames));
        // The step must come after the scale change and before the report, because the report
        // takes its number of steps from the frame time.
        Step();
        Report(100.0f);
        const LevelLayerManager& layer = *manager.GetLayer(LevelLayerType::MixObstacle);
        EXPECT_EQ(layer.MixObstacleState(), row.State);
        EXPECT_EQ(Centres(layer), row.Centres);
        manager.Reset();
        // The rows share one set of pools, so they are reset before the next row builds its own
        // level.
        PoolManager::Instance()->Reset();
    }
    // The time scale is global to the engine and would otherwise carry over into later tests.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(LevelManagerTest, AReplayStopsListeningAndRebuildsEveryLayerFromAFreshChooser) {
    Level level(Course(List("Landforms", {Arrangement("Landforms", {{"ground", {0, 0, 0}}})}),
                       {Layer("CenterGround", {Stage("one", 1)}, 3, 30.0f, 5.0f)}));
    LevelManager manager(level.Config, *level.Lookup);
    manager.Awake();
    manager.Init();
    LevelLayerManager& layer = *manager.GetLayer(LevelLayerType::CenterGround);
    // Each report moves one group: 0, 30, 60 becomes 30, 60, 90 and then 60, 90, 120.
    Report(100.0f);
    Report(100.0f);
    EXPECT_EQ(Centres(layer), (std::vector<float>{60.0f, 90.0f, 120.0f}));

    manager.Reset();
    EXPECT_FALSE(manager.HasInit());
    EXPECT_TRUE(layer.CurShowGroups().empty());
    // A runner at 1000 would make a listening layer move, so the list staying empty shows that the
    // manager has left the bus.
    Report(1000.0f);
    EXPECT_TRUE(layer.CurShowGroups().empty());

    PoolManager::Instance()->Reset();
    manager.Init();
    EXPECT_TRUE(manager.HasInit());
    EXPECT_EQ(Centres(layer), (std::vector<float>{0.0f, 30.0f, 60.0f}));
    // The order counts from zero again: 3 is the fill alone, without the two moves of the first
    // run.
    EXPECT_EQ(layer.State().CurNormalMixGroupOrder(), 3);
    EXPECT_EQ(Spawned(ObjectType::Landforms, "ground"), 3);
    manager.Reset();
}

TEST_F(LevelManagerTest, AFullCourseMovesWithoutAllocating) {
    // With the tutorial finished, item lists are left out at random, so the measured moves cover
    // groups both with and without coins.
    SetTutorialFinished(true);
    const json obstacles =
        List("Obstacle", {Arrangement("Obstacle", {{"rock", {-5, 0, 1}}, {"rock", {5, 0, -1}}})});
    json course = Course(obstacles, {Layer("MixObstacle", {Stage("one", 1)}, 3, 50.0f, 5.0f),
                                     Layer("CenterGround", {Stage("one", 1)}, 3, 30.0f, 5.0f)});
    // Both layers place set "g": a ground slab, and on the mix layer rocks and coins too.
    course["MixGroupsParametesList"][1]["GroupsList"] = json::array(
        {obstacles, List("Item", {Arrangement("Item", {{"coin", {0, 0, 0}}, {"coin", {3, 0, 0}}})})});
    course["MixGroupsParametesList"][0]["GroupsList"].push_back(List("Item", json::array()));
    // The second layer is pointed at its own chain, whose parts are appended below: "ground" leads
    // to "e_slab", then "c_slab", then the set "slab". The level is built only once the whole JSON
    // is in place.
    course["LayerCfgsList"][1]["GlobalCfgElements"][0]["ElementGroupConfigKey"] = "ground";
    course["MixGroupsParametesList"].push_back(
        GroupSet("slab", {List("Landforms", {Arrangement("Landforms", {{"ground", {0, 0, 0}}})})}));
    course["MixGroupsRadomGroupList"].push_back(ChoiceSet("c_slab", {"slab"}));
    course["MixGroupsRadomGroupList"].push_back(ChoiceSet("20000", {"g"}));
    course["LevelLayerElementConfigList"].push_back(
        {{"Id", "e_slab"}, {"MixGroupsRadomGroupList", {"c_slab"}}});
    course["LevelLayerElementGroupConfigList"].push_back(
        {{"Id", "ground"}, {"ElementConfigList", {"e_slab"}}, {"ElementConfigRepeatNo", {1}}});
    Level level(course);
    LevelManager manager(level.Config, *level.Lookup);
    manager.Awake();
    manager.Init();
    float x = 0.0f;
    Report(x);
    engine::Log::Clear();
    // The fill, the first report and the log clearing stay outside the count. Every 150 units need
    // three mix moves of five reports and five ground moves of one, about 20 of the 150 reports,
    // so one step per report keeps up.
    const long allocations = AllocationsDuring([&] {
        for (int frame = 0; frame < 600; ++frame) {
            x += 1.0f;
            Report(x);
        }
    });
    EXPECT_EQ(allocations, 0);
    // Groups lie 50 apart, so 600 units bring about 12 moves on top of the three filled groups.
    // These bounds prove that the layers really moved while nothing was allocated.
    EXPECT_GT(manager.GetLayer(LevelLayerType::MixObstacle)->State().CurNormalMixGroupOrder(), 10);
    EXPECT_GT(manager.GetLayer(LevelLayerType::CenterGround)->CurShowGroups().front()->CenterPosition.x,
              500.0f);
    // A pool that runs out writes to the log, so an empty log also shows that each group got its
    // objects.
    EXPECT_TRUE(engine::Log::Lines().empty());
    manager.Reset();
}

} // namespace
