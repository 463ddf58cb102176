// The course's moments drawn through a hidden 540 x 960 window on the shipped content at a
// fixed seed, the run opened with the development switch and god mode on so the queue stays:
// a bull in its charge ahead of the queue, the big buff on the head, the UFO lifting the queue
// at a theme change, and the new island it sets the queue down on. Each frame is saved as
// hazard-<moment>.png in the test build folder.
#include "course/obstacle/BullCollider.h"
#include "engine/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/time/WallClock.h"
#include "engine/window/WindowBackend.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/GameBoot.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/RunStart.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

class HazardScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<engine::WindowBackend> window =
            enginetest::OpenHiddenWindow(Width, Height, engine::HeadlessBackend::FrameSeconds);
        if (!window) {
            return;
        }
        m_window = window.get();
        {
            engine::PrefStore store(m_data.Path() / "prefs.db");
            store.SetInt("HasFinishTutorial", 1);
        }
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Guard::SetFatal(true);
        engine::EngineSettings settings;
        settings.ContentRoot = TAGALONG_CONTENT_DIR;
        settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
        settings.DataPath = m_data.Path();
        settings.Clock = std::make_unique<engine::ManualWallClock>(639'331'920'000'000'000);
        settings.Seed = 1234;
        settings.Device = std::move(window);
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
        BootGame(*m_engine, SceneType::RunScene);
    }
    void TearDown() override {
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.Level >= engine::LogLevel::Warning) {
                ADD_FAILURE() << "logged: " << line.Text;
            }
        }
        m_engine.reset();
        engine::Guard::SetFatal(false);
    }

    // Reaches play with god mode on; false without a window or when the run never started.
    bool Play() {
        if (!m_engine) {
            return false;
        }
        if (!StepToPlay(*m_engine)) {
            ADD_FAILURE() << "the run never started";
            return false;
        }
        GameGlobalConfig::Instance()->GlobalGode = true;
        return true;
    }

    static CharacterManager& Queue() { return *MainManager::Instance()->Character; }
    static glm::vec3 Leader() { return Queue().Controller.Transform->Position(); }
    engine::Camera& Camera() { return *engine::Camera::Main(m_engine->GetWorld()); }

    // Whether `world` is drawn inside the frame.
    bool InView(const glm::vec3& world) {
        const glm::vec3 screen = Camera().WorldToScreenPoint(world);
        return screen.z > 0.0f && screen.x > 0.0f && screen.x < Width && screen.y > 0.0f && screen.y < Height;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_engine->Step();
        }
    }

    void Shot(const std::string& moment) {
        std::optional<engine::Texture> shot = m_window->Capture(m_window->Frame().Whole());
        ASSERT_TRUE(shot.has_value());
        shot->SavePng(std::filesystem::path(TAGALONG_CHILD_DIR) / ("hazard-" + moment + ".png"));
    }

    TempDir m_data;
    engine::WindowBackend* m_window = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(HazardScreenshot, ABullChargesAtTheQueue) {
    if (!Play()) {
        return;
    }
    // A charging bull has its colliders on; one in view well ahead of the head is framed.
    const auto chargingInView = [this]() {
        for (const BullCollider* bull : m_engine->GetWorld().FindObjectsOfType<BullCollider>()) {
            const auto* body = bull->GetGameObject()->GetComponent<engine::Collider>();
            const glm::vec3 at = bull->GetGameObject()->GetTransform().Position();
            const float ahead = at.x - Leader().x;
            if (body && body->IsLive() && ahead > 12.0f && ahead < 30.0f && InView(at)) {
                return true;
            }
        }
        return false;
    };
    int frame = 0;
    for (; frame < 60 * 90 && !chargingInView(); ++frame) {
        m_engine->Step();
    }
    ASSERT_TRUE(chargingInView()) << "no bull charged in view in a minute and a half";
    Shot("bull-charging");
}

TEST_F(HazardScreenshot, TheBigBuffGrowsTheHead) {
    if (!Play()) {
        return;
    }
    Step(30);
    NotificationUtil::BuffAdd(BuffType::BigBuff);
    Step(90);
    ASSERT_TRUE(Queue().Buff.BuffActivity(BuffType::BigBuff));
    Shot("big-buff");
}

TEST_F(HazardScreenshot, TheUfoLiftsTheQueueAndSetsItDownOnTheNextIsland) {
    if (!Play()) {
        return;
    }
    Step(60);
    const RunGameState& game = *RunStateManager::Current().Game;
    NotificationUtil::NoArgsMessage(MessageType::StartChangeTheme);
    ASSERT_EQ(game.State, RunGameStateType::ThemeChange);
    Step(40);
    Shot("ufo-lift");
    int frame = 0;
    for (; frame < 60 * 20 && game.State != RunGameStateType::Play; ++frame) {
        m_engine->Step();
    }
    ASSERT_EQ(game.State, RunGameStateType::Play) << "the queue was set down again";
    Step(90);
    Shot("new-island");
}

} // namespace
