// The run camera on a small rig built in code: zoom steps and their limits, the forward
// slide without overshoot, the shake's restart, the speed lines and the island cameras.
#include "run/camera/CameraManager.h"

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/camera/ShakeCamera.h"
#include "run/state/RunStateManager.h"
#include "support/BareGame.h"
#include "support/TestWorld.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The two poses differ by 20 in y and -40 in z, so with a limit of four steps one zoom step is 5
// up and 10 back. Both have x at 0, which leaves the sideways axis to the follow test.
constexpr glm::vec3 Near{0.0f, 10.0f, -20.0f};
constexpr glm::vec3 Far{0.0f, 30.0f, -60.0f};

// A test calls BuildRig before Start, because a manager started in a scene without the rig stays
// idle. Messages are sent next, and positions are read after Frame.
class CameraManagerTest : public ::testing::Test {
protected:
    // The config belongs to a singleton that outlives the fixture, so the values are written again
    // for every test. A test may therefore change one, as CameraZoom does with the step limit.
    CameraManagerTest() {
        CameraConfig& config = Config();
        config.ParentStartPositionX = 0.0f;
        // The longest forward slide in one frame: an aim of 7 is reached as 3, 6, 7.
        config.ParentFrameChangePositionX = 3.0f;
        config.NearLocalPosition = Near;
        config.FarLocalPosition = Far;
        config.LocalRotation = glm::vec3(30.0f, 0.0f, 0.0f);
        config.MaxChangeStep = 4;
        config.UnitChangeFrames = 10;
        // Large enough that the main camera reaches its target in one frame.
        config.LocalZOffsetTimeRate = 1000.0f;
        config.LocalZOffsetRate = 0.5f;
        // Short enough for the ten frames after the restarted shake to outlast it.
        config.ShakeTime = 0.1f;
        config.ShakeStrong = 1.0f;
        config.ShakeWeaken = 0.5f;
        config.OriPosition = glm::vec3(5.0f, 1.0f, 2.0f);
        RunStateManager::Current().Theme->CurThemeType = ThemeType::ThemeCity;
    }

    static CameraConfig& Config() { return GameGlobalConfig::Instance()->GloablCameraConfig; }

    // A null parent is passed on as a null transform instead of being dereferenced; the controller
    // is created that way.
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent) {
        return World().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    engine::World& World() { return m_game.Engine().GetWorld(); }

    // CameraController / shake / parent {pivot {arm {main {8 cameras}}, ufo}, left, right, -, shadow}.
    void BuildRig() {
        // Creation order matters here, since children are found by index: the shake test reads the
        // shake object as child 0 of the controller.
        engine::GameObject* controller = Object("CameraController", nullptr);
        engine::GameObject* parent = Object("Parent", Object("Shake", controller));
        engine::GameObject* pivot = Object("Pivot", parent);
        engine::GameObject* main = Object("Main", Object("Arm", pivot));
        Object("Ufo", pivot);
        for (const char* name : {"SpeedUpEffectLeft", "SpeedUpEffectRight"}) {
            auto* lines = Object(name, parent)->AddComponent<engine::ParticleSystem>();
            // Stopped at once, so that lines seen playing later were started by the manager.
            lines->Stop();
            m_lines.push_back(lines);
        }
        // No test reads this object. It fills index 3 under the parent, after the pivot and the
        // two speed lines, and so keeps the shadow at index 4.
        Object("Other", parent);
        m_shadow = Object("Shadow", parent);
        for (int i = 0; i < CameraManager::ThemeCameraCount; ++i) {
            engine::GameObject* camera = Object("Theme" + std::to_string(i), main);
            // One unit apart on x, so that the cameras stand in different places and a projected
            // point can tell them apart.
            camera->GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
            camera->AddComponent<engine::Camera>();
            m_cameras[static_cast<std::size_t>(i)] = camera;
        }
    }

    // The returned reference points into m_camera, so it is good until another Start replaces the
    // manager.
    CameraManager& Start() {
        m_camera = std::make_unique<CameraManager>();
        m_camera->Awake();
        m_camera->Init();
        return *m_camera;
    }

    // One game frame: the engine's step, then the manager's tick.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_game.Engine().Step();
            m_camera->Update();
        }
    }

    // Gives -1 when no camera is active. With 2 and 5 both active the check fails once, the loop
    // goes on and 5 is returned. BuildRig must have run, as the pointers are null before it.
    int ActiveCamera() const {
        int active = -1;
        for (int i = 0; i < CameraManager::ThemeCameraCount; ++i) {
            if (m_cameras[static_cast<std::size_t>(i)]->ActiveSelf()) {
                EXPECT_EQ(active, -1) << "exactly one island camera shows";
                active = i;
            }
        }
        return active;
    }

    // Declared first and so destroyed last: the manager goes while the game still exists.
    BareGame m_game;
    std::unique_ptr<CameraManager> m_camera;
    std::vector<engine::ParticleSystem*> m_lines;
    std::array<engine::GameObject*, CameraManager::ThemeCameraCount> m_cameras{};
    engine::GameObject* m_shadow = nullptr;
};

// The away messages are sent first, then the near ones. Share is the step left after both, divided
// by the limit.
struct ZoomCase {
    const char* Name;
    int MaxChangeStep;
    int Away;
    int Near;
    float Share; // of the way from the near pose to the far one
};

class CameraZoom : public CameraManagerTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraZoom, StepsBetweenTheNearAndTheFarPose) {
    const ZoomCase& c = GetParam();
    // Written before Start, so the case's limit holds whenever the manager reads it.
    Config().MaxChangeStep = c.MaxChangeStep;
    BuildRig();
    CameraManager& camera = Start();
    for (int i = 0; i < c.Away; ++i) {
        NotificationUtil::NoArgsMessage(MessageType::CameraAway);
    }
    for (int i = 0; i < c.Near; ++i) {
        NotificationUtil::NoArgsMessage(MessageType::CameraNear);
    }
    // The messages arrive with no frame between them, so steps are counted per message and not per
    // frame.
    Frame();
    // A share of 0.75 gives y = 10 + 20 * 0.75 = 25 and z = -20 - 40 * 0.75 = -50.
    const glm::vec3 expected = Near + (Far - Near) * c.Share;
    const glm::vec3 local = camera.Main->LocalPosition();
    EXPECT_FLOAT_EQ(local.y, expected.y);
    EXPECT_FLOAT_EQ(local.z, expected.z);
}

// In the fourth case six aways are held at step 4, so one near leaves 3 of 4. Had the two extra
// been remembered, it would still stand at the far pose. The last case has a limit of 0, where a
// share of steps has no divisor.
INSTANTIATE_TEST_SUITE_P(Steps, CameraZoom,
                         ::testing::Values(ZoomCase{"TwoJoinsHalfway", 4, 2, 0, 0.5f},
                                           ZoomCase{"AwayStopsAtTheLastStep", 4, 6, 0, 1.0f},
                                           ZoomCase{"NearStopsAtStepZero", 4, 0, 3, 0.0f},
                                           ZoomCase{"NearAfterTheLimitCountsFromIt", 4, 6, 1, 0.75f},
                                           ZoomCase{"NoStepsNoMovement", 0, 3, 0, 0.0f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CameraManagerTest, FollowsTheLeaderSidewaysAndTravelsAtItsSpeed) {
    BuildRig();
    CameraManager& camera = Start();
    EXPECT_EQ(camera.Controller->Position(), Config().OriPosition);
    // Forward speed 30 and sideways offset 4: the main camera takes half of the offset, 2, while
    // the controller travels along x from 5.
    NotificationUtil::UpdateCameraControllerSpeed(30.0f, 4.0f);
    Frame();
    EXPECT_FLOAT_EQ(camera.Main->LocalPosition().x, 4.0f * Config().LocalZOffsetRate);
    EXPECT_FLOAT_EQ(camera.Controller->Position().x, 5.0f + 30.0f * CustomTimeManager::GetDelateTime());
    EXPECT_NEAR(camera.Main->LocalEulerAngles().x, 30.0f, 1e-3f);
}

TEST_F(CameraManagerTest, ForwardOffsetReachesItsAimWithoutOvershoot) {
    BuildRig();
    CameraManager& camera = Start();
    // Steps of 3 towards 7, then back towards 5: the last step of each is cut short.
    NotificationUtil::CameraParentMove(7.0f);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        seen.push_back(camera.MainParent->LocalPosition().x);
    }
    // The argument changes the aim and does not replace it: 7 - 2 = 5. A full step of 3 back would
    // land on 4.
    NotificationUtil::CameraParentMove(-2.0f);
    for (int i = 0; i < 2; ++i) {
        Frame();
        seen.push_back(camera.MainParent->LocalPosition().x);
    }
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 6.0f, 7.0f, 7.0f, 5.0f, 5.0f}));
}

TEST_F(CameraManagerTest, ShakeRestartsAtFullStrengthAndComesBackToRest) {
    BuildRig();
    CameraManager& camera = Start();
    engine::Transform* shake = camera.Controller->GetChild(0);
    NotificationUtil::NoArgsMessage(MessageType::CameraShake);
    Frame(2);
    // The message itself sets the frame to 1, and two frames bring it to 3.
    EXPECT_EQ(camera.Shake->ShakeFrame(), 3);
    EXPECT_FLOAT_EQ(shake->LocalPosition().x, 0.0f) << "no shake along the course";
    NotificationUtil::NoArgsMessage(MessageType::CameraShake);
    // Checked before another frame runs, so the restart must happen in the message's handler.
    EXPECT_TRUE(camera.Shake->IsShaking());
    EXPECT_EQ(camera.Shake->ShakeFrame(), 1);
    EXPECT_FLOAT_EQ(camera.Shake->HasShakeTime(), 0.0f);
    Frame(10);
    EXPECT_FALSE(camera.Shake->IsShaking());
    // Compared exactly: the shake object must be put back at rest, not left close to it.
    EXPECT_EQ(shake->LocalPosition(), glm::vec3(0.0f));
}

TEST_F(CameraManagerTest, SpeedLinesShowAboveSixtyFasterWithSpeed) {
    BuildRig();
    Start();
    // Compares both sides before answering for the left one, so a single line stuck on or off is
    // noticed too.
    const auto playing = [&] {
        EXPECT_EQ(m_lines[0]->IsPlaying(), m_lines[1]->IsPlaying());
        return m_lines[0]->IsPlaying();
    };
    // The limit itself is excluded, and the same 60 switches the lines off again further down.
    NotificationUtil::UpdateCameraControllerSpeed(60.0f, 0.0f);
    Frame();
    EXPECT_FALSE(playing());
    NotificationUtil::UpdateCameraControllerSpeed(85.0f, 0.0f);
    Frame();
    EXPECT_TRUE(playing());
    EXPECT_FLOAT_EQ(m_lines[0]->StartSpeed(), 400.0f);
    EXPECT_FLOAT_EQ(m_lines[1]->StartSpeed(), 400.0f);
    NotificationUtil::UpdateCameraControllerSpeed(60.0f, 0.0f);
    Frame();
    EXPECT_FALSE(playing());
}

TEST_F(CameraManagerTest, ThemeChangeSwitchesCameraAndHandsTheOffsetToTheRig) {
    BuildRig();
    CameraManager& camera = Start();
    EXPECT_EQ(ActiveCamera(), 0);
    NotificationUtil::CameraParentMove(6.0f);
    Frame();
    RunStateManager::Current().Theme->CurThemeType = ThemeType::ThemeForest;
    const float x = camera.Controller->Position().x;
    camera.UpdateTheme();
    EXPECT_EQ(ActiveCamera(), 2);
    // One frame has moved the parent just 3 of the 6, yet the controller takes over the whole aim.
    EXPECT_FLOAT_EQ(camera.Controller->Position().x, x + 6.0f);
    EXPECT_FLOAT_EQ(camera.MainParent->LocalPosition().x, 0.0f);
    const glm::vec3 point(10.0f, 2.0f, 3.0f);
    EXPECT_EQ(camera.WorldToScreenPoint(point),
              m_cameras[2]->GetComponent<engine::Camera>()->WorldToScreenPoint(point));
    Frame();
    // An aim left at 6 would have moved the parent to 3 in this frame.
    EXPECT_FLOAT_EQ(camera.MainParent->LocalPosition().x, 0.0f) << "the offset's aim went with it";
}

TEST_F(CameraManagerTest, InitShowsTheCameraOfTheCurrentIsland) {
    BuildRig();
    CameraManager& camera = Start();
    camera.Reset();
    RunStateManager::Current().Theme->CurThemeType = ThemeType::ThemeSnow;
    // Init has to pick the camera itself, as UpdateTheme is not called.
    camera.Init();
    EXPECT_EQ(ActiveCamera(), 7);
}

TEST_F(CameraManagerTest, InitTwiceListensOnce) {
    BuildRig();
    CameraManager& camera = Start();
    camera.Init();
    NotificationUtil::NoArgsMessage(MessageType::CameraAway);
    Frame();
    // One step gives 10 + 20 / 4 = 15; a second handler would make it 20.
    EXPECT_FLOAT_EQ(camera.Main->LocalPosition().y, Near.y + (Far.y - Near.y) / 4.0f) << "one step per join";
}

TEST_F(CameraManagerTest, LowQualityHidesTheShadow) {
    TestWorld::LoadRecords();
    BuildRig();
    // Guards the premise: with another quality in the records the check below would say nothing
    // about low quality.
    ASSERT_EQ(DataManager::Instance()->GetSettingData()->QualityType(), CustomQualityType::LowQuality);
    Start();
    EXPECT_FALSE(m_shadow->ActiveSelf());
}

TEST_F(CameraManagerTest, SceneWithoutRigLogsAndStaysIdle) {
    engine::Log::Clear();
    CameraManager& camera = Start();
    int lines = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        lines += line.Text.find("CameraManager") != std::string::npos ? 1 : 0;
    }
    // One line for the whole rig, however many of its parts are absent.
    EXPECT_EQ(lines, 1);
    NotificationUtil::NoArgsMessage(MessageType::CameraShake);
    camera.UpdateTheme();
    EXPECT_NO_THROW(Frame());
    EXPECT_EQ(camera.WorldToScreenPoint(glm::vec3(1.0f)), glm::vec3(0.0f));
}

} // namespace
