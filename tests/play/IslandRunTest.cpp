// Ten minutes of a normal run on each island at a phone's 60 frames a second, in god mode,
// with the steering player's finger on the screen and the share pause closed by a tap, as
// a player does: every layer keeps its groups built past the camera's sight, the mixed
// obstacles never leave the course ahead for longer than its calm stretches, and nothing is
// logged above info (a pool that ran dry would say so).
#include "course/level/LevelConfigCheck.h"
#include "course/level/LevelLayerManager.h"
#include "course/level/LevelManager.h"
#include "course/level/MixGroupsObjectManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/flow/RunFlow.h"
#include "levels/LevelBuilder.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/HazardKeeper.h"
#include "support/RunStart.h"
#include "support/RunSteering.h"
#include "support/ScreenTaps.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int Fps = 60;
constexpr std::int64_t FrameTicks = 10'000'000 / Fps;
// Ten minutes in the optimised build; under the sanitizers half a minute of the same path,
// the first chases and calm stretches among it.
#ifdef NDEBUG
constexpr int PlaySeconds = 600;
#else
constexpr int PlaySeconds = 30;
#endif

// Metres a layer's far end may fall short of the camera's sight: one layer steps a frame,
// and the mix-obstacle layer takes five frames to move a group (at most 1.25 m a frame).
constexpr float LayerLag = 15.0f;
// The course's calm stretches are its rest stages: the leader may run at most one rest
// stage's length with no hazard in sight.
constexpr float CalmStretch = levels::RestGroups * levels::MixGroupStep;

bool Shown(UiLayerType layer) {
    return RunFlow::IsShown(layer);
}

class IslandRun : public ::testing::TestWithParam<int> {
protected:
    IslandRun()
        : m_game({.TutorialFinished = true,
                  .FirstScene = SceneType::RunScene,
                  .Seed = 7000u + static_cast<std::uint64_t>(GetParam()),
                  .StoredInts = {{"StartTheme", GetParam()}}}),
          m_steering(m_game.Engine()) {}

    void Step() {
        m_game.Clock().Advance(FrameTicks);
        m_game.Step();
    }

    float LeaderX() const { return MainManager::Instance()->Character->Controller.Transform->Position().x; }

    // Start-up, the start animation and a tap on the mission preview's start.
    bool StartRun() {
        for (int i = 0; i < 900 && !Prepared(); ++i) {
            Step();
        }
        return Prepared() && TapButtonWhenShown(m_game.Engine(), "BackGameButton") &&
               RunStateManager::Current().Game->State == RunGameStateType::Play;
    }
    // Looked up, never made: asking for the driver's instance during start-up would make one.
    bool Prepared() {
        const MainManager* main = m_game.World().FindObjectOfType<MainManager>();
        return main && main->Character && !main->Character->QueueList().empty() &&
               RunStateManager::Current().Game->State == RunGameStateType::Prepare;
    }

    void CloseSharePause() {
        if (m_steering.IsDown()) {
            m_steering.Lift();
            Step();
        }
        EXPECT_TRUE(TapButtonWhenShown(m_game.Engine(), "SharePauseClosedButton"));
    }

    static void ExpectNothingAboveInfo() {
        for (const engine::LogLine& line : engine::Log::Lines()) {
            // A machine without a sound device plays silently.
            EXPECT_TRUE(line.Level <= engine::LogLevel::Info || line.Text.starts_with("audio:")) << line.Text;
        }
        engine::Log::Clear();
    }

    // Each layer's newest group reaches past what the camera sees; a layer waits a few frames
    // behind the others when several are due at once.
    void ExpectEveryLayerBuiltAhead() const {
        const float x = LeaderX();
        for (int type = 0; type < LevelManager::LayerCount; ++type) {
            LevelLayerManager* layer =
                MainManager::Instance()->Level->GetLayer(static_cast<LevelLayerType>(type));
            ASSERT_NE(layer, nullptr);
            ASSERT_FALSE(layer->CurShowGroups().empty());
            const float farEnd = layer->CurShowGroups().back()->CenterPosition.x +
                                 layer->State().Config.GroupsDistanceVec.x / 2;
            EXPECT_GE(farEnd, x + LevelConfigCheck::ViewDistance - LayerLag) << "layer " << type;
        }
    }

    // A hazard of the course on the ground ahead, within the camera's sight.
    static bool HazardAhead(float x) {
        SpawnPool* obstacles = PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle);
        for (const std::string_view id : HazardKeeper::Pools) {
            const PrefabPool* pool = obstacles->GetPrefabPool(id);
            for (const auto& element : pool->ElementArray()) {
                const glm::vec3 at = element->CacheTransform->Position();
                if (element->State && at.x > x && at.x < x + LevelConfigCheck::ViewDistance && at.y > -5.0f) {
                    return true;
                }
            }
        }
        return false;
    }

    GameHarness m_game;
    RunSteering m_steering;
};

TEST_P(IslandRun, TheCourseKeepsComing) {
    ASSERT_TRUE(StartRun());
    GameGlobalConfig::Instance()->GlobalGode = true;
    const RunGameState& game = *RunStateManager::Current().Game;
    float lastHazardX = LeaderX();
    // Seconds of game time: the pause after a catch stops it.
    for (int played = 0; played < PlaySeconds * Fps;) {
        if (Shown(UiLayerType::SharePauseLayer)) {
            CloseSharePause();
            continue;
        }
        m_steering.Steer();
        Step();
        if (game.State == RunGameStateType::Pause || game.State == RunGameStateType::SharePause) {
            continue;
        }
        if (++played % Fps != 0) {
            continue;
        }
        SCOPED_TRACE("island " + std::to_string(GetParam()) + " at second " + std::to_string(played / Fps));
        ExpectNothingAboveInfo();
        ExpectEveryLayerBuiltAhead();
        ASSERT_FALSE(HasFailure());
        const float x = LeaderX();
        if (HazardAhead(x)) {
            lastHazardX = x;
        }
        ASSERT_LE(x - lastHazardX, CalmStretch) << "no hazard in sight since x " << lastHazardX;
    }
}

INSTANTIATE_TEST_SUITE_P(Islands, IslandRun, ::testing::Range(0, 8));

} // namespace
