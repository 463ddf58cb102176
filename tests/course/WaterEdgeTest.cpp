// The water beside the banks of the shipped course is the water's edge: an animal of the
// queue that leaves the ground beside either bank meets the edge's tag, splashes into the
// water and loses its body's contacts, and nothing in the water knocks it out of the queue.
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/Util.h"
#include "frame/bus/EventHandler.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/context/GameContext.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// What the bus carried: the queue's body contacts with the water's edge and the splashes.
struct Watch {
    int Element = -1;
    int EdgeContacts = 0;
    int Splashes = 0;
    void OnContact(CharacterColliderEventArgs& e) {
        if (e.CharacterElementId == Element && e.Collider &&
            Util::TagCompare(*e.Collider, TagType::WaterEdge)) {
            ++EdgeContacts;
        }
    }
    void OnEffect(EffectAddEventArgs& e) {
        if (e.EffectName == "characterDropWaterEffect") {
            ++Splashes;
        }
    }
};

class WaterEdge : public ::testing::TestWithParam<float> {
protected:
    WaterEdge() : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}

    // Outlives the game, whose bus holds its handlers until the end.
    Watch m_watch;
    GameHarness m_game;
};

TEST_P(WaterEdge, AnAnimalOffTheGroundBesideABankSplashesIntoTheWater) {
    ASSERT_TRUE(StepToPlay(m_game.Engine()));
    CharacterManager& queue = *MainManager::Instance()->Character;
    const std::size_t members = queue.QueueList().size();
    CharacterElement& animal = *queue.ElementCache().GetCharacterElement(queue.QueueList().back());
    m_watch.Element = animal.Id;
    NotificationCenter& bus = GameContext::Current().Bus();
    bus.AddEventHandler(MessageType::CharacterCollider,
                        EventHandler::Of<MessageType::CharacterCollider, &Watch::OnContact>(&m_watch));
    bus.AddEventHandler(MessageType::EffectAdd,
                        EventHandler::Of<MessageType::EffectAdd, &Watch::OnEffect>(&m_watch));

    // Off the ground, just past the bank and below the ground's height, left to the world.
    animal.State.ControlState = CharacterContainerState::EngineControlState;
    const glm::vec3 leader = queue.Controller.Transform->Position();
    animal.ContainerObject.Transform()->SetPosition({leader.x, -0.6f, GetParam()});
    m_game.Step(3);

    EXPECT_GE(m_watch.EdgeContacts, 1) << "the water beside the bank is its edge";
    EXPECT_GE(m_watch.Splashes, 1);
    EXPECT_EQ(queue.QueueList().size(), members) << "the water's edge knocks no one out";
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.Level >= engine::LogLevel::Warning && !line.Text.starts_with("audio: no device opened")) {
            ADD_FAILURE() << "logged: " << line.Text;
        }
    }
}

// Either side, a metre past the bank.
INSTANTIATE_TEST_SUITE_P(Banks, WaterEdge, ::testing::Values(12.0f, -12.0f));

} // namespace
