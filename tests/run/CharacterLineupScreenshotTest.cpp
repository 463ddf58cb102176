// A queue of eight different animals in the run scene, seen through the run camera at the
// zoom step of an eight-animal queue, the same eight side by side at the nearest zoom and
// in a close-up; saved as animals-lineup.png, animals-row.png and animals-closeup.png in
// the test build folder. Each animal must cover the pixel where its body lands, so none is
// lost off screen or behind another.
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
#include "support/TestWorld.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

constexpr int Width = 270;
constexpr int Height = 480;
// One of each ear kind and both spotted and plain coats.
constexpr std::array<int, 8> Types{0, 16, 32, 48, 64, 5, 28, 71};

class CharacterLineupScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<engine::WindowBackend> window = enginetest::OpenHiddenWindow(Width, Height);
        if (!window) {
            return;
        }
        m_window = window.get();
        m_world.emplace(TestWorld::Options{.Device = std::move(window), .FatalGuards = false});
        m_world->AttachGame();
        m_world->LoadScene("RunScene");
        m_world->Step();
    }

    engine::World& World() { return m_world->World(); }

    engine::Transform& Main() {
        return *World()
                    .Find("CameraController")
                    ->GetTransform()
                    .GetChild(0)
                    ->GetChild(0)
                    ->GetChild(0)
                    ->GetChild(0)
                    ->GetChild(0);
    }

    // Puts the camera where the camera code holds it at `step` zoom steps of the shipped tuning.
    void Zoom(int step) {
        const CameraConfig& camera = GameGlobalConfig::Instance()->GloablCameraConfig;
        const float share = static_cast<float>(std::min(step, camera.MaxChangeStep)) /
                            static_cast<float>(camera.MaxChangeStep);
        Main().SetLocalPosition(camera.NearLocalPosition +
                                (camera.FarLocalPosition - camera.NearLocalPosition) * share);
        Main().SetLocalEulerAngles(camera.LocalRotation);
    }

    static float BaseScale() { return GameGlobalConfig::Instance()->GlobalCharacterConfig.BaseScale; }

    // The gap the path cache keeps between an animal of `type` and one of `next` behind it.
    static float Spacing(int type, int next) {
        std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) /
                         "DataConfig/Character Data Config.json");
        const nlohmann::json types = nlohmann::json::parse(in)["CharacterTypeList"];
        const CharacterConfig& character = GameGlobalConfig::Instance()->GlobalCharacterConfig;
        const float tail = types[static_cast<std::size_t>(type)]["TailLength"].get<float>();
        const float head = types[static_cast<std::size_t>(next)]["HeadLength"].get<float>();
        return character.QueueElementOffset + (tail + head) * character.BaseScale;
    }

    void Place(const std::array<glm::vec3, Types.size()>& positions) {
        engine::Transform* poolRoot = &World().Find("PoolRoot")->GetTransform();
        for (std::size_t i = 0; i < Types.size(); ++i) {
            engine::GameObject* model =
                m_world->Instantiate(Util::GetCharacterPrefabPath(Types[i]), poolRoot);
            model->GetTransform().SetPosition(positions[i]);
            model->GetTransform().SetLocalScale(glm::vec3(BaseScale()));
            m_models[i] = model;
        }
        m_world->Step();
        for (engine::GameObject* model : m_models) {
            Util::AnimatorSetInteger(*model->GetComponent<engine::Animator>(), "state", 2);
        }
        for (int frame = 0; frame < 10; ++frame) {
            m_world->Step();
        }
    }

    void ShotShowsEveryAnimal(const std::string& name) {
        std::optional<engine::Texture> shot = m_window->Capture(m_window->Frame().Whole());
        ASSERT_TRUE(shot.has_value());
        shot->SavePng(std::filesystem::path(TAGALONG_CHILD_DIR) / (name + ".png"));
        const engine::Camera* camera = engine::Camera::Main(World());
        ASSERT_NE(camera, nullptr);
        const glm::vec4 sky = camera->BackgroundColor();
        for (std::size_t i = 0; i < Types.size(); ++i) {
            SCOPED_TRACE("type " + std::to_string(Types[i]));
            const glm::vec3 body = m_models[i]->GetTransform().TransformPoint(glm::vec3(0.0f, 0.45f, 0.0f));
            const glm::vec3 screen = camera->WorldToScreenPoint(body);
            ASSERT_GT(screen.z, 0.0f) << "in front of the camera";
            ASSERT_TRUE(screen.x >= 0 && screen.x < Width && screen.y >= 0 && screen.y < Height)
                << screen.x << ", " << screen.y;
            const glm::vec4 pixel = shot->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
            EXPECT_GT(glm::length(glm::vec3(pixel - sky)), 0.1f) << "the animal covers its spot";
        }
        for (const engine::LogLine& line : engine::Log::Lines()) {
            ADD_FAILURE() << "logged: " << line.Text;
        }
    }

    engine::WindowBackend* m_window = nullptr;
    std::optional<TestWorld> m_world;
    std::array<engine::GameObject*, Types.size()> m_models{};
};

TEST_F(CharacterLineupScreenshot, QueueOfEightFromTheRunCamera) {
    if (!m_world) {
        return;
    }
    // Seven joins after the first animal.
    Zoom(static_cast<int>(Types.size()) - 1);
    std::array<glm::vec3, Types.size()> positions;
    // The head runs a little ahead of the rig, as the leader does in a run.
    float x = 10.0f;
    for (std::size_t i = 0; i < Types.size(); ++i) {
        positions[i] = glm::vec3(x, 0.0f, 0.0f);
        x -= Spacing(Types[i], Types[(i + 1) % Types.size()]);
    }
    Place(positions);
    ShotShowsEveryAnimal("animals-lineup");
}

TEST_F(CharacterLineupScreenshot, EightSideBySideCloseUp) {
    if (!m_world) {
        return;
    }
    Zoom(0);
    Main().SetLocalPosition(Main().LocalPosition() * 0.55f);
    std::array<glm::vec3, Types.size()> positions;
    for (std::size_t i = 0; i < Types.size(); ++i) {
        const float column = static_cast<float>(i % 4) - 1.5f;
        const float row = static_cast<float>(i / 4);
        positions[i] = glm::vec3(-1.6f * BaseScale() * row, 0.0f, 1.0f * BaseScale() * column);
    }
    Place(positions);
    ShotShowsEveryAnimal("animals-closeup");
}

TEST_F(CharacterLineupScreenshot, EightSideBySideNearTheCamera) {
    if (!m_world) {
        return;
    }
    Zoom(0);
    std::array<glm::vec3, Types.size()> positions;
    for (std::size_t i = 0; i < Types.size(); ++i) {
        const float column = static_cast<float>(i % 4) - 1.5f;
        const float row = static_cast<float>(i / 4);
        positions[i] = glm::vec3(-1.6f * BaseScale() * row, 0.0f, 1.2f * BaseScale() * column);
    }
    Place(positions);
    ShotShowsEveryAnimal("animals-row");
}

} // namespace
