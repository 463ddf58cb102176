// A first-time player plays the tutorial through by hand, from a fresh store: a finger steers
// after the coins and the animals the screen shows, and taps the free relive, the share
// pause's close button and the first score's home button where they show. Each lesson's
// message shows while what it speaks of is in sight, the freed animal is caught, the reward
// is paid and the end saved, and the hub opens, also on the next start.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrefStore.h"
#include "game/StateManager.h"
#include "game/flow/RunFlow.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "support/RunSteering.h"
#include "support/ScreenTaps.h"
#include "support/TempDir.h"
#include "ui/GameUiLayer.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string_view>

namespace {

using L = UiLayerType;

constexpr std::int64_t FrameTicks = 10'000'000 / 60;
// The tutorial's messages (the text bank's tutorial messages).
constexpr int CoinsMessage = 10;
constexpr int RocksAndWaterMessage = 9;
constexpr int CageMessage = 3;
// A runner this far from the middle has the water beside it on the screen.
constexpr float BesideTheBank = 5.0f;
// Frames a player may take to reach the share pause.
constexpr int CatchFrameLimit = 60 * 90;

struct Case {
    std::uint64_t Seed;
    // Freed animals the player lets run off before chasing one.
    int LetGo;
    friend void PrintTo(const Case& c, std::ostream* os) {
        *os << "seed " << c.Seed << ", let go " << c.LetGo;
    }
};

RecordData& Records() {
    return *DataManager::Instance()->GetRecordData();
}

int Record(RecordDataType type) {
    return Records().GetIntValue(type);
}

// Whether a spawned copy of the pool stands above the ground on the screen ahead of `x`.
bool InSight(ObjectType type, std::string_view pool, float x) {
    const PrefabPool* prefabs = PoolManager::Instance()->GetSpawnPool(type)->GetPrefabPool(pool);
    const auto inSight = [x](const std::unique_ptr<PrefabElement>& element) {
        const glm::vec3 at = element->CacheTransform->Position();
        return element->State && at.y > -10.0f && at.x > x && at.x < x + FirstTimePlayer.LookAhead;
    };
    return std::any_of(prefabs->ElementArray().begin(), prefabs->ElementArray().end(), inSight) ||
           std::any_of(prefabs->ElementList().begin(), prefabs->ElementList().end(), inSight);
}

// The shown animal not found yet, when one stands on the course; null otherwise.
const CharacterElement* FreedAnimal(CharacterManager& queue) {
    for (int no = 0; no < queue.ElementCache().Size(); ++no) {
        const CharacterElement* element = queue.ElementCache().GetCharacterElement(no);
        if (element && element->Activity && !element->IsFinded()) {
            return element;
        }
    }
    return nullptr;
}

// What the player saw while each lesson's message showed.
struct Seen {
    bool Coins = false;
    bool Rocks = false;
    bool Water = false;
    bool Animal = false;
};

class TutorialByHand : public ::testing::TestWithParam<Case> {
protected:
    engine::Engine& Engine() { return m_game->Engine(); }
    void Step() {
        m_game->Clock().Advance(FrameTicks);
        m_game->Step();
    }
    static int Message() {
        const auto* display = dynamic_cast<GameUiLayer*>(UiManager::Instance()->GetLayer(L::GameLayer));
        const GameMessagePanel& panel = display->MessagePanel();
        return panel.IsShow() ? panel.CurMessageIndex() : -1;
    }

    // What lies on the screen ahead now, booked under the message showing.
    void Look(CharacterManager& queue) {
        const glm::vec3 leader = queue.Controller.Transform->Position();
        const CharacterElement* animal = FreedAnimal(queue);
        switch (Message()) {
        case CoinsMessage:
            m_seen.Coins = m_seen.Coins || InSight(ObjectType::Item, "coin", leader.x);
            break;
        case RocksAndWaterMessage:
            m_seen.Rocks = m_seen.Rocks || InSight(ObjectType::Obstacle, "rockS", leader.x) ||
                           InSight(ObjectType::Obstacle, "rockM", leader.x);
            m_seen.Water = m_seen.Water || std::abs(leader.z) > BesideTheBank;
            break;
        case CageMessage:
            if (animal) {
                const float ahead = animal->ContainerObject.Transform()->Position().x - leader.x;
                m_seen.Animal = m_seen.Animal || (ahead > 0.0f && ahead < FirstTimePlayer.LookAhead);
            }
            break;
        default:
            break;
        }
        // An animal gone from the course before any catch was let run off.
        if (m_lastAnimal && !animal && RunStateManager::Current().Game->LastNewCharacterId < 0) {
            ++m_letGo;
        }
        m_lastAnimal = animal;
    }

    // Steps as the player until the share pause after the catch; its message and distance.
    void PlayToTheCatch(int letGo) {
        RunSteering chaser(Engine(), FirstTimePlayer);
        // Letting an animal go: the finger stays off it, and off the coins that lead to it.
        RunSteering idle(Engine(), SteeringStyle{0.0f, false, 0.0f});
        for (int frame = 0; frame < CatchFrameLimit && !RunFlow::IsShown(L::SharePauseLayer); ++frame) {
            RunSteering& finger = m_letGo < letGo ? idle : chaser;
            finger.Steer();
            Step();
            Look(*MainManager::Instance()->Character);
            if (RunFlow::IsShown(L::FreeReliveLayer) && !finger.IsDown()) {
                TapButton(Engine(), "FreeReliveButton");
            }
            if (RunStateManager::Current().Game->LastNewCharacterId >= 0 && m_catchMessage < 0) {
                m_catchMessage = Message();
                m_catchDistance = Record(RecordDataType::CurDistance);
            }
            if (RunFlow::IsShown(L::SharePauseLayer)) {
                finger.Lift();
            }
        }
        Step();
    }

    TempDir m_data;
    std::unique_ptr<GameHarness> m_game;
    Seen m_seen;
    const CharacterElement* m_lastAnimal = nullptr;
    int m_letGo = 0;
    int m_catchMessage = -1;
    int m_catchDistance = -1;
};

TEST_P(TutorialByHand, TheLessonsShowWhereTheirMessagesSpeakAndTheCatchEndsTheTutorial) {
    const Case& c = GetParam();
    m_game = std::make_unique<GameHarness>(GameHarness::Options{.DataDir = m_data.Path(), .Seed = c.Seed});
    ASSERT_TRUE(StepToPlay(Engine()));
    ASSERT_EQ(StateManager::Instance()->CurSceneType, SceneType::TutorialScene);
    const int freshCoins = Records().GlobalCoinNum();

    PlayToTheCatch(c.LetGo);
    ASSERT_TRUE(RunFlow::IsShown(L::SharePauseLayer)) << "no catch in " << CatchFrameLimit << " frames";
    EXPECT_TRUE(m_seen.Coins) << "coins in sight while the message speaks of them";
    EXPECT_TRUE(m_seen.Rocks) << "rocks in sight while the message speaks of them";
    EXPECT_TRUE(m_seen.Animal) << "the freed animal in sight while the cage's message shows";
    EXPECT_EQ(m_letGo, c.LetGo) << "an animal let go is followed by another";
    if (c.LetGo == 0) {
        EXPECT_TRUE(m_seen.Water) << "the runner by the bank while the message speaks of the water";
        EXPECT_EQ(m_catchMessage, CageMessage) << "caught at " << m_catchDistance << " m";
    }

    const int collected = Record(RecordDataType::CurCoinNum);
    ASSERT_TRUE(TapButtonWhenShown(Engine(), "SharePauseClosedButton"));
    ASSERT_TRUE(RunFlow::IsShown(L::FirstScoreLayer));
    // The herd runs on from the close, over a coin at most before the reward is paid.
    const int reward = DataBalance::Instance()->Config.FinishTutorialAchieve;
    EXPECT_GE(Record(RecordDataType::CurCoinNum) - collected, reward);
    EXPECT_LE(Record(RecordDataType::CurCoinNum) - collected, reward + 1);
    ASSERT_TRUE(TapButtonWhenShown(Engine(), "BackHomeButton"));
    EXPECT_EQ(Records().GlobalCoinNum(), freshCoins + Record(RecordDataType::CurCoinNum));
    const int coins = Records().GlobalCoinNum();
    for (int i = 0; i < 600 && StateManager::Instance()->CurSceneType != SceneType::EduScene; ++i) {
        Step();
    }
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene);
    EXPECT_EQ(Engine().Prefs().GetInt("HasFinishTutorial"), 1);
    for (const engine::LogLine& line : engine::Log::Lines()) {
        EXPECT_TRUE(line.Level < engine::LogLevel::Warning || line.Text.starts_with("audio:")) << line.Text;
    }

    m_game.reset();
    m_game = std::make_unique<GameHarness>(GameHarness::Options{.DataDir = m_data.Path()});
    m_game->FinishStartUp();
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene) << "the next start opens the hub";
    EXPECT_EQ(Records().GlobalCoinNum(), coins);
}

INSTANTIATE_TEST_SUITE_P(Players, TutorialByHand, ::testing::Values(Case{20261219, 0}, Case{77, 1}));

} // namespace
