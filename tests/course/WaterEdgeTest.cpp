// A player drags the queue off either side of the shipped course into the water beside the
// banks, in strokes of a finger across the screen: the head splashes and is knocked out
// there, as soon as it reaches the water or, while the start's short protection lasts, as
// soon as that ends; the run goes on to its score, and the run camera keeps the leader in
// view all the while. The strokes are 160 and 320 pixels of a 540 x 960 phone screen, that
// is 320 and 640 of the headless screen's 1080 x 1920.
#include "engine/Backend.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "frame/bus/EventHandler.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/context/GameContext.h"
#include "game/flow/RunFlow.h"
#include "pools/PrefabElement.h"
#include "run/MainManager.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The ground and its banks end this far either side of the course's middle; past them a
// runner is over the water.
constexpr float BankEdge = 11.0f;
// Frames of one stroke of the finger, and frames the run may take to reach its score.
constexpr int StrokeFrames = 8;
constexpr int FrameLimit = 60 * 30;

// What the bus carried: the splashes, where they were, and the queue's knock-outs.
struct Watch {
    int Splashes = 0;
    glm::vec3 LastSplash{0.0f};
    int KnockedOut = -1;
    void OnEffect(EffectAddEventArgs& e) {
        if (e.EffectName == "characterDropWaterEffect" && e.NewEffect && e.NewEffect->CacheTransform) {
            ++Splashes;
            LastSplash = e.NewEffect->CacheTransform->Position();
        }
    }
    void OnMinus(CharacterQueueMinusEventArgs& e) {
        if (e.QueueMinusType == CharacterQueueMinusType::CharacterDead && KnockedOut < 0) {
            KnockedOut = e.CharacterElementId;
        }
    }
};

struct Drag {
    const char* Name;
    // +1 drags the finger to the screen's left, which steers the queue towards +z.
    float Side;
    float StrokePixels;
    // Whether the strokes begin at the first frame of play, while the start's god buff
    // still protects the head.
    bool WhileProtected;
};

void PrintTo(const Drag& drag, std::ostream* os) {
    *os << drag.Name;
}

class WaterEdge : public ::testing::TestWithParam<Drag> {
protected:
    WaterEdge() : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}

    engine::HeadlessBackend& Device() {
        return dynamic_cast<engine::HeadlessBackend&>(m_game.Engine().Device());
    }
    static CharacterManager& Queue() { return *MainManager::Instance()->Character; }
    static RunGameStateType State() { return RunStateManager::Current().Game->State; }

    // One frame of the finger's strokes towards the side: put down on one side of the
    // screen's middle, moved across it by the stroke's length, lifted, put down again.
    void StrokeFrame(int frame) {
        const Drag& drag = GetParam();
        const float width = static_cast<float>(Device().ScreenWidth());
        const int step = frame % (StrokeFrames + 2);
        const float start = width * 0.5f + drag.Side * drag.StrokePixels * 0.5f;
        const float x = start - drag.Side * drag.StrokePixels *
                                    static_cast<float>(std::min(step, StrokeFrames)) /
                                    static_cast<float>(StrokeFrames);
        const glm::vec2 at(x, static_cast<float>(Device().ScreenHeight()) * 0.3f);
        const engine::TouchPhase phase = step == 0              ? engine::TouchPhase::Began
                                         : step <= StrokeFrames ? engine::TouchPhase::Moved
                                                                : engine::TouchPhase::Ended;
        Device().QueueTouch(0, phase, at);
    }

    // Steps until `done` holds, at most a few seconds; whether it came to hold.
    template <typename Done>
    bool StepUntil(Done done) {
        for (int i = 0; i < 60 * 5 && !done(); ++i) {
            m_game.Step();
        }
        return done();
    }

    // The leader on the screen through the run camera, in front of it and inside the frame.
    void ExpectLeaderInView(int frame) {
        const glm::vec3 leader = Queue().Controller.Transform->Position();
        const glm::vec3 screen = MainManager::Instance()->Camera->WorldToScreenPoint(leader);
        const bool inView = screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f &&
                            screen.x <= static_cast<float>(Device().ScreenWidth()) &&
                            screen.y <= static_cast<float>(Device().ScreenHeight());
        if (!inView && !m_leftView) {
            m_leftView = true;
            ADD_FAILURE() << "frame " << frame << ": the leader at z " << leader.z << " shows at " << screen.x
                          << ", " << screen.y;
        }
    }

    // Outlives the game, whose bus holds its handlers until the end.
    Watch m_watch;
    GameHarness m_game;
    bool m_leftView = false;
};

TEST_P(WaterEdge, TheQueueDraggedOffTheCourseSplashesIntoTheWaterAndTheRunEnds) {
    const Drag& drag = GetParam();
    ASSERT_TRUE(StepToPlay(m_game.Engine()));
    const int head = Queue().QueueList().front();
    const CharacterElement& animal = *Queue().ElementCache().GetCharacterElement(head);
    // The run's first runners are protected a moment, from a few frames into play.
    ASSERT_TRUE(StepUntil([&] { return animal.State.GodTime; }));
    if (!drag.WhileProtected) {
        ASSERT_TRUE(StepUntil([&] { return !animal.State.GodTime; }));
    }
    NotificationCenter& bus = GameContext::Current().Bus();
    bus.AddEventHandler(MessageType::EffectAdd,
                        EventHandler::Of<MessageType::EffectAdd, &Watch::OnEffect>(&m_watch));
    bus.AddEventHandler(MessageType::CharacterQueueMinus,
                        EventHandler::Of<MessageType::CharacterQueueMinus, &Watch::OnMinus>(&m_watch));

    std::optional<int> protectionEnded;
    std::optional<int> knockedOut;
    glm::vec3 headAt{0.0f};
    float reachedWater = 0.0f;
    int frame = 0;
    for (; frame < FrameLimit && State() != RunGameStateType::Score; ++frame) {
        if (!knockedOut) {
            StrokeFrame(frame);
            headAt = animal.ContainerObject.Transform()->Position();
            if (!protectionEnded && !animal.State.GodTime) {
                protectionEnded = frame;
            }
        }
        m_game.Step();
        if (State() == RunGameStateType::Play) {
            ExpectLeaderInView(frame);
        }
        if (!knockedOut && std::abs(headAt.z) > BankEdge && reachedWater == 0.0f) {
            reachedWater = headAt.z;
        }
        if (!knockedOut && m_watch.KnockedOut >= 0) {
            knockedOut = frame;
        }
    }

    ASSERT_TRUE(knockedOut) << "the head was never knocked out";
    EXPECT_EQ(m_watch.KnockedOut, head);
    EXPECT_GT(drag.Side * headAt.z, BankEdge - 1.0f) << "knocked out by the water beside the course";
    EXPECT_GE(m_watch.Splashes, 1);
    EXPECT_GT(drag.Side * m_watch.LastSplash.z, BankEdge - 1.0f) << "the splash is in the water";
    EXPECT_NEAR(m_watch.LastSplash.z, headAt.z, 1.5f) << "the head splashed where it went in";
    if (drag.WhileProtected) {
        ASSERT_TRUE(protectionEnded);
        EXPECT_NE(reachedWater, 0.0f) << "the protected head waded into the water";
        EXPECT_LE(*knockedOut, *protectionEnded + 2) << "knocked out once nothing protects it";
    } else {
        EXPECT_LT(std::abs(headAt.z), BankEdge + 1.5f) << "knocked out as it reached the water";
    }
    EXPECT_EQ(State(), RunGameStateType::Score) << "the run went on to its end";
    EXPECT_TRUE(Queue().QueueList().empty());
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.Level >= engine::LogLevel::Warning && !line.Text.starts_with("audio: no device opened")) {
            ADD_FAILURE() << "logged: " << line.Text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, WaterEdge,
                         ::testing::Values(Drag{"LeftShortStrokes", 1.0f, 320.0f, false},
                                           Drag{"RightShortStrokes", -1.0f, 320.0f, false},
                                           Drag{"LeftLongStrokes", 1.0f, 640.0f, false},
                                           Drag{"RightLongStrokes", -1.0f, 640.0f, false},
                                           Drag{"LeftWhileProtected", 1.0f, 640.0f, true},
                                           Drag{"RightWhileProtected", -1.0f, 320.0f, true}),
                         [](const ::testing::TestParamInfo<Drag>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
