// Two runs in one game, played through the screens: the player steers the queue into the
// rocks on the course until they have knocked it out, turns the relive and the offers down
// and replays from the score screen. The second score screen reads the second run's
// distance from the first frame it shows, never the first run's.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "frame/Util.h"
#include "game/flow/RunFlow.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/input/InputManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "support/ScreenTaps.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using L = UiLayerType;

// A queue steered into the rocks is knocked out well inside this.
constexpr int RunFrameLimit = 60 * 60;

// A finger that drags the leader towards the nearest rock ahead.
class RockSeeker {
public:
    // The leader's sideways drift is capped at this many world units a frame.
    static constexpr float MaxDriftPerFrame = 0.15f;
    static constexpr float LookAhead = 80.0f;

    explicit RockSeeker(engine::Engine& engine)
        : m_engine(engine), m_device(dynamic_cast<engine::HeadlessBackend&>(engine.Device())) {}

    // Queues this frame's finger; call before each step.
    void Steer() {
        float dz = 0.0f;
        const MainManager* main = m_engine.GetWorld().FindObjectOfType<MainManager>();
        const bool playing =
            main && main->Input && RunStateManager::Current().Game->State == RunGameStateType::Play;
        if (!playing || !Target(*main, dz)) {
            Lift();
            return;
        }
        const float width = static_cast<float>(m_device.ScreenWidth());
        if (!m_down) {
            m_at = {width * 0.5f, static_cast<float>(m_device.ScreenHeight()) * 0.3f};
            m_device.QueueTouch(0, engine::TouchPhase::Began, m_at);
            m_down = true;
            return;
        }
        // The leader moves by -(dt * dx) / unit * scale for a finger moved dx pixels.
        const InputConfig& config = main->Input->Config();
        const float drift = std::clamp(dz, -MaxDriftPerFrame, MaxDriftPerFrame);
        const float dt = std::max(engine::Time::DeltaTime(), 1e-3f);
        m_at.x -= drift * config.XInputUnit / (dt * config.XInputScale);
        if (m_at.x < width * 0.1f || m_at.x > width * 0.9f) {
            Lift();
            return;
        }
        m_device.QueueTouch(0, engine::TouchPhase::Moved, m_at);
    }
    void Lift() {
        if (m_down) {
            m_device.QueueTouch(0, engine::TouchPhase::Ended, m_at);
            m_down = false;
        }
    }
    bool IsDown() const { return m_down; }

private:
    bool Target(const MainManager& main, float& dz) {
        if (!main.Character || !main.Character->Controller.Transform) {
            return false;
        }
        static constexpr std::array<TagType, 4> Rocks = {TagType::RockS, TagType::RockM, TagType::RockL,
                                                         TagType::RockX};
        const glm::vec3 leader = main.Character->Controller.Transform->Position();
        m_engine.GetWorld().FindObjectsOfType(m_colliders);
        float nearest = LookAhead;
        bool found = false;
        for (const engine::Collider* collider : m_colliders) {
            if (!collider->IsLive() || std::none_of(Rocks.begin(), Rocks.end(), [&](TagType tag) {
                    return Util::TagCompare(*collider, tag);
                })) {
                continue;
            }
            const engine::Bounds bounds = collider->GetBounds();
            const float ahead = bounds.Max.x - leader.x;
            if (bounds.Max.y > -10.0f && ahead > 0.0f && ahead < nearest) {
                nearest = ahead;
                dz = 0.5f * (bounds.Min.z + bounds.Max.z) - leader.z;
                found = true;
            }
        }
        return found;
    }

    engine::Engine& m_engine;
    engine::HeadlessBackend& m_device;
    std::vector<engine::Collider*> m_colliders;
    bool m_down = false;
    glm::vec2 m_at{0.0f};
};

int Distance() {
    return DataManager::Instance()->GetRecordData()->GetIntValue(RecordDataType::CurDistance);
}

const std::string& ScoreText() {
    return UiManager::Instance()
        ->GetLayer(L::ScoreLayer)
        ->GetGameObject()
        ->FindChild("Distance")
        ->GetComponent<engine::Label>()
        ->Text();
}

// Whether `text` reads the distance `metres`: the number, then the unit.
bool Reads(const std::string& text, int metres) {
    const std::string number = std::to_string(metres);
    return text.starts_with(number) &&
           (text.size() == number.size() || !std::isdigit(static_cast<unsigned char>(text[number.size()])));
}

// A tap on `button` when its screen shows, the steering finger lifted a frame before.
bool Answer(engine::Engine& engine, RockSeeker& finger, L layer, const char* button) {
    if (!RunFlow::IsShown(layer)) {
        return false;
    }
    if (finger.IsDown()) {
        finger.Lift();
        engine.Step();
    }
    return TapButton(engine, button);
}

// Plays until the score screen shows, refusing the relive and the offers; the frame it
// first shows on is stepped last. What its distance read then.
std::string PlayToTheScore(engine::Engine& engine) {
    RockSeeker finger(engine);
    for (int frame = 0; frame < RunFrameLimit && !RunFlow::IsShown(L::ScoreLayer); ++frame) {
        if (!Answer(engine, finger, L::ReliveLayer, "ReliveSkipButton") &&
            !Answer(engine, finger, L::DoubleupLayer, "WatchAdSkipButton") &&
            !Answer(engine, finger, L::OpenBoxLayer, "OpenSpecialBoxSkipButton")) {
            finger.Steer();
            engine.Step();
        }
    }
    EXPECT_TRUE(RunFlow::IsShown(L::ScoreLayer)) << "the run never reached its score";
    return ScoreText();
}

TEST(ScoreFigures, TheSecondRunsScoreShowsItsOwnDistanceFromItsFirstFrame) {
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    const std::string first = PlayToTheScore(game.Engine());
    const int firstDistance = Distance();
    EXPECT_TRUE(Reads(first, firstDistance)) << first;

    ASSERT_TRUE(TapButtonWhenShown(game.Engine(), "ReplayButton"));
    ASSERT_TRUE(TapButtonWhenShown(game.Engine(), "BackGameButton"));
    ASSERT_TRUE(StepToPlay(game.Engine()));
    const std::string second = PlayToTheScore(game.Engine());
    ASSERT_NE(Distance(), firstDistance) << "the two runs must end apart to tell their figures apart";
    EXPECT_TRUE(Reads(second, Distance())) << second << " shown after a run of " << Distance() << " m";
}

} // namespace
