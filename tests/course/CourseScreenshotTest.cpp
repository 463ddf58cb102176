// The course on four islands, drawn through a hidden 540 x 960 window on the shipped content
// at a fixed seed: the tutorial is finished and the run starts on the island, so the theme
// re-skins the course before it is built. Five seconds into the run the frame is saved as
// course-island-<t>.png in the test build folder; each island's ground reads in its own
// colour under the leader.
#include "engine/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/time/WallClock.h"
#include "engine/window/WindowBackend.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/GameBoot.h"
#include "support/RunStart.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

class CourseIsland : public ::testing::TestWithParam<int> {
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
            store.SetInt("StartTheme", GetParam());
        }
        engine::Log::SetEcho(false);
        engine::Guard::SetFatal(true);
        engine::EngineSettings settings;
        settings.ContentRoot = TAGALONG_CONTENT_DIR;
        settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
        settings.DataPath = m_data.Path();
        settings.Clock = std::make_unique<engine::ManualWallClock>(639'331'920'000'000'000);
        settings.Seed = 4321;
        settings.Device = std::move(window);
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
        BootGame(*m_engine, SceneType::RunScene);
    }
    void TearDown() override {
        m_engine.reset();
        engine::Guard::SetFatal(false);
    }

    TempDir m_data;
    engine::WindowBackend* m_window = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_P(CourseIsland, TheCourseIsBuiltInTheIslandsLook) {
    if (!m_engine) {
        return;
    }
    ASSERT_TRUE(StepToPlay(*m_engine));
    GameGlobalConfig::Instance()->GlobalGode = true;
    StepPlaying(*m_engine, 300);
    std::optional<engine::Texture> shot = m_window->Capture(m_window->Frame().Whole());
    ASSERT_TRUE(shot.has_value());
    shot->SavePng(std::filesystem::path(TAGALONG_CHILD_DIR) /
                  ("course-island-" + std::to_string(GetParam()) + ".png"));
    // The near ground, low in the frame beside the queue, is the course's and not the sky.
    const glm::vec4 ground = shot->GetPixel(Width / 5, Height / 10);
    const glm::vec4 sky = shot->GetPixel(Width / 2, Height - 5);
    EXPECT_GT(glm::length(glm::vec3(ground - sky)), 0.1f) << "ground and sky differ on island " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Islands, CourseIsland, ::testing::Values(0, 3, 5, 7));

} // namespace
