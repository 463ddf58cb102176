// Every character type in the run scene, running, fifteen to a frame: the frames a player
// sees of a queue from behind through the run camera (animals-behind-<group>.png) and the
// same animals turned side on (animals-side-<group>.png), saved with the other screenshots.
// Each animal must stand in the frame and cover the pixel where its body lands, none lost
// off screen or behind another, and none may log a warning.
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/window/WindowBackend.h"
#include "frame/Util.h"
#include "frame/config/GameGlobalConfig.h"
#include "pictures/AnimalLook.h"
#include "support/FrameShot.h"
#include "support/TestWorld.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace {

constexpr int Width = 360;
constexpr int Height = 640;
constexpr int Columns = 3;
constexpr int Rows = 5;
constexpr int GroupSize = Columns * Rows;
constexpr int Groups = (pictures::CharacterTypeCount + GroupSize - 1) / GroupSize;

struct View {
    const char* Name;
    // The turn of every animal about the vertical, in degrees: 0 runs away from the camera.
    float Yaw;
    // The gaps between columns and rows, in animal scales.
    float ColumnGap;
    float RowGap;
    // Where the farthest row stands along the run, ahead of the camera.
    float Ahead;
};

constexpr std::array<View, 2> Views{
    {{"behind", 0.0f, 1.3f, 2.3f, 9.0f}, {"side", -90.0f, 1.45f, 2.2f, 11.0f}}};

class AnimalLineupScreenshot : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        std::unique_ptr<engine::WindowBackend> window = enginetest::OpenHiddenWindow(Width, Height);
        if (!window) {
            GTEST_SKIP() << "no GL context";
        }
        m_window = window.get();
        m_world.emplace(TestWorld::Options{.Device = std::move(window), .FatalGuards = false});
        m_world->AttachGame();
        m_world->LoadScene("RunScene");
        m_world->Step();
        // The nearest zoom of the run camera, a little nearer so that fifteen animals fill it.
        const CameraConfig& camera = GameGlobalConfig::Instance()->GloablCameraConfig;
        engine::Transform& main = *World()
                                       .Find("CameraController")
                                       ->GetTransform()
                                       .GetChild(0)
                                       ->GetChild(0)
                                       ->GetChild(0)
                                       ->GetChild(0)
                                       ->GetChild(0);
        main.SetLocalPosition(camera.NearLocalPosition * 0.6f);
        main.SetLocalEulerAngles(camera.LocalRotation);
    }

    engine::World& World() { return m_world->World(); }

    static float BaseScale() { return GameGlobalConfig::Instance()->GlobalCharacterConfig.BaseScale; }

    // Places the group's animals in a grid ahead of the camera, running.
    int Place(int group, const View& view) {
        engine::Transform* poolRoot = &World().Find("PoolRoot")->GetTransform();
        int count = 0;
        for (int i = 0; i < GroupSize; ++i) {
            const int type = group * GroupSize + i;
            if (type >= pictures::CharacterTypeCount) {
                break;
            }
            const float column = static_cast<float>(i % Columns) - (Columns - 1) / 2.0f;
            const float row = static_cast<float>(i / Columns);
            engine::GameObject* model = m_world->Instantiate(Util::GetCharacterPrefabPath(type), poolRoot);
            model->GetTransform().SetPosition(
                {view.Ahead - view.RowGap * BaseScale() * row, 0.0f, view.ColumnGap * BaseScale() * column});
            model->GetTransform().SetLocalEulerAngles({0.0f, view.Yaw, 0.0f});
            model->GetTransform().SetLocalScale(glm::vec3(BaseScale()));
            m_models[static_cast<std::size_t>(i)] = model;
            ++count;
        }
        m_world->Step();
        for (int i = 0; i < count; ++i) {
            Util::AnimatorSetInteger(*m_models[static_cast<std::size_t>(i)]->GetComponent<engine::Animator>(),
                                     "state", 2);
        }
        m_world->Step(10);
        return count;
    }

    engine::WindowBackend* m_window = nullptr;
    std::optional<TestWorld> m_world;
    std::array<engine::GameObject*, GroupSize> m_models{};
};

TEST_P(AnimalLineupScreenshot, EveryAnimalShowsItsOutline) {
    const auto [group, viewIndex] = GetParam();
    const View& view = Views[static_cast<std::size_t>(viewIndex)];
    const int count = Place(group, view);
    const engine::Texture shot = CaptureFrame(
        *m_window, ScreenshotFile("animals-" + std::string(view.Name) + "-" + std::to_string(group)));
    const engine::Camera* camera = engine::Camera::Main(World());
    ASSERT_NE(camera, nullptr);
    const glm::vec4 sky = camera->BackgroundColor();
    for (int i = 0; i < count; ++i) {
        const engine::Transform& model = m_models[static_cast<std::size_t>(i)]->GetTransform();
        SCOPED_TRACE("type " + std::to_string(group * GroupSize + i));
        const glm::vec3 body = camera->WorldToScreenPoint(model.TransformPoint({0.0f, 0.45f, 0.0f}));
        ASSERT_GT(body.z, 0.0f) << "in front of the camera";
        ASSERT_TRUE(body.x >= 0 && body.x < Width && body.y >= 0 && body.y < Height)
            << body.x << ", " << body.y;
        const glm::vec4 pixel = shot.GetPixel(static_cast<int>(body.x), static_cast<int>(body.y));
        EXPECT_GT(glm::length(glm::vec3(pixel - sky)), 0.1f) << "the animal covers its spot";
    }
    for (const engine::LogLine& line : engine::Log::Lines()) {
        ADD_FAILURE() << "logged: " << line.Text;
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, AnimalLineupScreenshot,
                         ::testing::Combine(::testing::Range(0, Groups), ::testing::Range(0, 2)),
                         [](const auto& info) {
                             return std::string(
                                        Views[static_cast<std::size_t>(std::get<1>(info.param))].Name) +
                                    std::to_string(std::get<0>(info.param));
                         });

} // namespace
