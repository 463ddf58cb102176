// The course's pick-ups and hazards close up, on the tutorial's island and on the snow, as the
// run camera shows them nearest: the coins, the chest, the UFO, the drumstick, the found cage
// with its animal and the bomb in one frame, the crab and the island's four rocks in another
// (course-things-<group>-<island>.png with the other screenshots). Each must change the pixel
// where it stands against the bare ground, the animal must show between the cage's bars, the
// coin must turn on its edge, and nothing may log a warning.
#include "IslandView.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/window/WindowBackend.h"
#include "frame/GlobalStringConst.h"
#include "frame/Util.h"
#include "frame/config/GameGlobalConfig.h"
#include "frame/types/ThemeType.h"
#include "models/Course.h"
#include "run/RunLayers.h"
#include "support/FrameShot.h"
#include "support/TestWorld.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int Width = 360;
constexpr int Height = 640;
// The animal that waits in the found cage.
constexpr int CagedType = 35;

struct Thing {
    // A template path, or a rock size ("rockS"...) taken from the island's rock folder.
    std::string Path;
    glm::vec3 Position;
    // Where to look for it on screen, above its origin.
    float Height;
    // The child to keep of a many-kinds reward (the others are hidden, as its package does).
    int Kind = 0;
    bool Rock = false;
};

struct Group {
    const char* Name;
    std::vector<Thing> Things;
};

const std::array<Group, 2>& Groups() {
    static const std::array<Group, 2> groups{{
        {"pickups",
         {{"Prefab/Item/coin", {-2.5f, 0.0f, -1.4f}, 0.9f},
          {"Prefab/Item/coin", {-2.5f, 0.0f, 0.0f}, 0.9f},
          {"Prefab/Item/coin", {-2.5f, 0.0f, 1.4f}, 0.9f},
          {"Prefab/Item/meat", {2.0f, 0.0f, 1.9f}, 0.75f},
          {"Prefab/Item/item", {2.0f, 0.0f, -1.9f}, 0.6f, 0},
          {"Prefab/Item/item", {7.5f, 0.0f, -2.4f}, 1.8f, 2},
          {"Prefab/Item/characterCageFinded", {7.5f, 0.0f, 2.4f}, 0.3f},
          {"Prefab/Item/specialItem", {12.0f, 0.0f, 0.0f}, 1.0f, 1}}},
        {"hazards",
         {{"Prefab/Obstacle/crab", {-2.0f, 0.0f, -1.4f}, 0.5f},
          {"rockS", {-2.0f, 0.0f, 1.6f}, 0.35f, 0, true},
          {"rockM", {3.0f, 0.0f, -2.4f}, 0.55f, 0, true},
          {"rockL", {3.0f, 0.0f, 2.6f}, 0.8f, 0, true},
          {"rockX", {11.0f, 0.0f, 0.0f}, 1.2f, 0, true}}},
    }};
    return groups;
}

class CourseThingsScreenshot : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        std::unique_ptr<engine::WindowBackend> window =
            enginetest::OpenHiddenWindow(Width, Height, 1.0 / 30.0);
        if (!window) {
            GTEST_SKIP() << "no GL context";
        }
        m_window = window.get();
        m_world.emplace(TestWorld::Options{.Device = std::move(window), .FatalGuards = false});
        m_world->AttachGame();
        RunLayers::Apply(m_world->Engine().GetPhysics());
    }

    engine::World& World() { return m_world->World(); }

    engine::GameObject* Place(const std::string& path, glm::vec3 position) {
        engine::GameObject* object = m_world->Instantiate(path);
        object->GetTransform().SetPosition(position);
        return object;
    }

    // The run camera a little nearer than its nearest, as the animal line-up stands it,
    // behind and above a leader a metre after the first row, in the
    // island's sky, fog and sun, over a stretch of the island's ground.
    engine::Camera* SetUpView(int island) {
        const nlohmann::json& weather =
            m_world->Engine().GetResources().LoadJson(models::VariantPath("Decorate", "weather", island));
        const nlohmann::json& sceneLook = weather["Components"][0];
        const CameraConfig& run = GameGlobalConfig::Instance()->GloablCameraConfig;
        const glm::vec3 near = run.NearLocalPosition * 0.6f;
        engine::Camera* camera =
            modeltest::IslandView(World(), island, sceneLook, {near.z + 1.0f, near.y, 0.0f},
                                  {run.LocalRotation.x, 90.0f, 0.0f}, 0.9f);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* ground = Place("Prefab/Landforms/ground_center", {-15.0f + 30.0f * i, 0, 0});
            ground->GetComponent<engine::MeshRenderer>()->SharedMaterial()->SetMainTexture(
                m_world->Engine().GetResources().LoadTexture("Texture/Ground/ground_" +
                                                             std::to_string(island)));
        }
        return camera;
    }

    engine::WindowBackend* m_window = nullptr;
    std::optional<TestWorld> m_world;
};

TEST_P(CourseThingsScreenshot, EachThingShowsCloseUp) {
    const auto [groupIndex, island] = GetParam();
    const Group& group = Groups()[static_cast<std::size_t>(groupIndex)];
    engine::Camera* camera = SetUpView(island);
    m_world->Step();
    const engine::Texture bare = CaptureFrame(*m_window);

    std::vector<engine::GameObject*> placed;
    engine::GameObject* cage = nullptr;
    for (const Thing& thing : group.Things) {
        const std::string path =
            thing.Rock ? Util::GetRockPath(thing.Path, static_cast<ThemeType>(island)) : thing.Path;
        engine::GameObject* object = Place(path, thing.Position);
        engine::Transform& t = object->GetTransform();
        if (object->Name() == "item" || object->Name() == "boxItem" || object->Name() == "specialItem") {
            for (int i = 0; i < t.ChildCount(); ++i) {
                t.GetChild(i)->GetGameObject()->SetActive(i == thing.Kind);
            }
        }
        if (object->Name() == "characterCageFinded") {
            cage = object;
        }
        placed.push_back(object);
    }
    engine::GameObject* animal = nullptr;
    if (cage) {
        animal = Place(Util::GetCharacterPrefabPath(CagedType), cage->GetTransform().Position());
        animal->GetTransform().SetLocalScale(
            glm::vec3(GameGlobalConfig::Instance()->GlobalCharacterConfig.BaseScale));
        animal->GetTransform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    }
    m_world->Step(20);
    const engine::Texture shot = CaptureFrame(
        *m_window, ScreenshotFile("course-things-" + std::string(group.Name) + "-" + std::to_string(island)));

    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Thing& thing = group.Things[i];
        SCOPED_TRACE(thing.Path + " " + std::to_string(i));
        const glm::vec3 screen =
            camera->WorldToScreenPoint(thing.Position + glm::vec3(0.0f, thing.Height, 0.0f));
        ASSERT_GT(screen.z, 0.0f) << "in front of the camera";
        ASSERT_TRUE(screen.x >= 0 && screen.x < Width && screen.y >= 0 && screen.y < Height)
            << screen.x << ", " << screen.y;
        const int x = static_cast<int>(screen.x);
        const int y = static_cast<int>(screen.y);
        EXPECT_GT(glm::length(glm::vec3(shot.GetPixel(x, y) - bare.GetPixel(x, y))), 0.08f)
            << "stands out of the ground at " << x << ", " << y;
    }

    if (animal) {
        // The animal's body shows between the bars: the frame changes where it stands when
        // it steps out of the cage.
        const glm::vec3 body =
            camera->WorldToScreenPoint(animal->GetTransform().TransformPoint({0.0f, 0.45f, 0.0f}));
        animal->GetTransform().SetPosition({0.0f, -100.0f, 0.0f});
        m_world->Step();
        const engine::Texture empty = CaptureFrame(*m_window);
        const int x = static_cast<int>(body.x);
        const int y = static_cast<int>(body.y);
        EXPECT_GT(glm::length(glm::vec3(shot.GetPixel(x, y) - empty.GetPixel(x, y))), 0.08f)
            << "the caged animal is hidden at " << x << ", " << y;
    }
    for (const engine::LogLine& line : engine::Log::Lines()) {
        ADD_FAILURE() << "logged: " << line.Text;
    }
}

// A coin stands on its edge, and turns about the vertical.
TEST(CourseCoin, TurnsOnItsEdge) {
    TestWorld world;
    world.AttachGame();
    engine::GameObject* coin = world.Instantiate("Prefab/Item/coin");
    const engine::Transform& disc = *coin->GetTransform().GetChild(0);
    std::vector<glm::vec3> faces;
    for (int i = 0; i < 4; ++i) {
        world.Step(5);
        faces.push_back(disc.TransformDirection({0.0f, 1.0f, 0.0f}));
    }
    for (const glm::vec3& face : faces) {
        EXPECT_NEAR(face.y, 0.0f, 1e-3f) << "the face stays upright";
    }
    EXPECT_LT(glm::dot(faces.front(), faces.back()), 0.99f) << "the coin turns";
    for (const engine::LogLine& line : engine::Log::Lines()) {
        ADD_FAILURE() << "logged: " << line.Text;
    }
}

INSTANTIATE_TEST_SUITE_P(Islands, CourseThingsScreenshot,
                         ::testing::Combine(::testing::Range(0, 2), ::testing::Values(1, 7)),
                         [](const auto& info) {
                             return std::string(
                                        Groups()[static_cast<std::size_t>(std::get<0>(info.param))].Name) +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
