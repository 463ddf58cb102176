// Runs played back to back leave nothing behind: a player starts the run scene and plays ten
// runs in a row through the real screens (four under the sanitizers), never steering, skipping
// the relive and every offer and tapping Replay, and after the last run the game holds what it
// held after the second: the same objects, meshes, materials and textures, pool copies,
// routines, bus handlers and payloads. The runs' animals are drawn at random, and animal
// models differ in parts, so the models are counted as models and their parts left out.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "frame/bus/MessageType.h"
#include "frame/context/GameContext.h"
#include "game/flow/GameController.h"
#include "game/flow/RunFlow.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"
#include "run/character/CharacterControllerBoxCollider.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "support/ScreenTaps.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using L = UiLayerType;

constexpr int Fps = 60;
constexpr std::int64_t FrameTicks = 10'000'000 / Fps;
// A run without steering ends on the course's hazards well within this.
constexpr int RunFrameLimit = Fps * 180;
// The sanitizers' build plays fewer runs of the same path to stay well inside the time limit.
#ifdef NDEBUG
constexpr int Runs = 10;
#else
constexpr int Runs = 4;
#endif

// What the game holds between two runs.
struct Census {
    std::size_t Objects = 0; // besides the animals' models
    std::size_t AnimalModels = 0;
    std::size_t Meshes = 0;
    std::size_t Materials = 0;
    std::size_t Textures = 0;
    int PoolCopies = 0;
    std::size_t Routines = 0;
    std::size_t Handlers = 0;
    std::size_t Payloads = 0;
    bool operator==(const Census&) const = default;
    friend void PrintTo(const Census& c, std::ostream* os) {
        *os << "objects " << c.Objects << ", animal models " << c.AnimalModels << ", meshes " << c.Meshes
            << ", materials " << c.Materials << ", textures " << c.Textures << ", pool copies "
            << c.PoolCopies << ", routines " << c.Routines << ", handlers " << c.Handlers << ", payloads "
            << c.Payloads;
    }

    static Census Take(engine::World& world) {
        Census census;
        // An animal's model carries the queue's collider on its first child.
        std::set<const engine::Transform*> models;
        for (const CharacterControllerBoxCollider* collider :
             world.FindObjectsOfType<CharacterControllerBoxCollider>(true)) {
            if (engine::Transform* model = collider->GetGameObject()->GetTransform().Parent()) {
                models.insert(model);
            }
        }
        census.AnimalModels = models.size();
        std::set<const void*> meshes;
        std::set<const void*> materials;
        std::set<const void*> textures;
        for (engine::Transform* transform : world.FindObjectsOfType<engine::Transform>(true)) {
            bool inModel = false;
            for (const engine::Transform* up = transform; up && !inModel; up = up->Parent()) {
                inModel = models.contains(up);
            }
            if (inModel) {
                continue;
            }
            ++census.Objects;
            if (const auto* renderer = transform->GetGameObject()->GetComponent<engine::MeshRenderer>()) {
                meshes.insert(renderer->GetMesh().get());
                if (const auto& material = renderer->SharedMaterial()) {
                    materials.insert(material.get());
                    textures.insert(material->MainTexture().get());
                }
            }
        }
        census.Meshes = meshes.size();
        census.Materials = materials.size();
        census.Textures = textures.size();
        const PoolManager& pools = *PoolManager::Instance();
        for (const PrefabPoolParameter& parameter : pools.Config.AllPrefabPoolParameters) {
            if (const SpawnPool* spawn = pools.GetSpawnPool(parameter.BelongType)) {
                if (const PrefabPool* pool = spawn->GetPrefabPool(parameter.Id)) {
                    census.PoolCopies += pool->ContainNumber();
                }
            }
        }
        census.Routines = world.Routines().ActiveCount();
        NotificationCenter& bus = GameContext::Current().Bus();
        for (int message = 0; message < MessageCount; ++message) {
            census.Handlers += bus.HandlerCount(static_cast<MessageType>(message));
        }
        census.Payloads = bus.PooledPayloadCount();
        return census;
    }
};

class RunsBackToBack : public ::testing::Test {
protected:
    void Step() {
        m_game.Clock().Advance(FrameTicks);
        m_game.Step();
    }
    bool Settled() {
        const GameController* flow = m_game.World().FindObjectOfType<GameController>();
        return flow && flow->HasSettled() && RunFlow::IsShown(L::ScoreLayer);
    }
    // One run from its first frame of play to its settled score, no offer taken.
    void PlayWithoutSteering() {
        engine::Engine& engine = m_game.Engine();
        for (int frame = 0; frame < RunFrameLimit && !Settled(); ++frame) {
            Step();
            if (RunFlow::IsShown(L::SharePauseLayer)) {
                TapButton(engine, "SharePauseClosedButton");
            } else if (RunFlow::IsShown(L::ReliveLayer) &&
                       RunStateManager::Current().Game->State == RunGameStateType::ReliveAnswer) {
                TapButton(engine, "ReliveSkipButton");
            } else if (RunFlow::IsShown(L::DoubleupLayer)) {
                TapButton(engine, "WatchAdSkipButton");
            } else if (RunFlow::IsShown(L::OpenBoxLayer)) {
                TapButton(engine, "OpenSpecialBoxSkipButton");
            }
        }
        ASSERT_TRUE(Settled()) << "the run never reached its settled score";
    }
    void Replay() {
        ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "ReplayButton"));
        ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "BackGameButton", 900)) << "the next run's preview";
    }

    GameHarness m_game{GameHarness::Options{.TutorialFinished = true, .FirstScene = SceneType::RunScene}};
};

TEST_F(RunsBackToBack, LeaveTheGameHoldingWhatItHeldAfterTheSecondRun) {
    ASSERT_TRUE(StepToPlay(m_game.Engine()));
    Census second;
    for (int run = 1; run <= Runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        PlayWithoutSteering();
        ASSERT_FALSE(HasFailure());
        Replay();
        ASSERT_FALSE(HasFailure());
        if (run == 2) {
            second = Census::Take(m_game.World());
        }
    }
    EXPECT_EQ(Census::Take(m_game.World()), second);
    EXPECT_GT(second.PoolCopies, 0);
    EXPECT_GT(second.AnimalModels, 0u);
}

} // namespace
