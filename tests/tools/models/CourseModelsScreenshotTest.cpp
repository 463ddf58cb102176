// A stretch of course on three islands seen through the run camera: the ground in the
// island's texture, banks and water, island trees, water scenery, hills and clouds, the
// weather with the island's fog, and a row of hazards and rewards. Saved as
// course-models-<island>.png in the test build folder. Each hazard and reward must change
// the pixel where it stands against a frame of the bare course, so none is lost off screen.
#include "IslandView.h"
#include "engine/Engine.h"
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
#include "frame/GlobalFloatConst.h"
#include "frame/GlobalStringConst.h"
#include "models/Course.h"
#include "run/RunLayers.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Width = 270;
constexpr int Height = 480;

// Themed kinds are placed in the island's variant, rocks from the island's rock folder.
struct Placed {
    std::string Folder;
    std::string Id;
    glm::vec3 Position;
    bool Themed = false;
    // Where to look for it on screen, above its origin; 0 leaves it out of the check.
    float Height = 0.0f;
};

std::vector<Placed> Landforms() {
    std::vector<Placed> placed;
    for (int i = 0; i < 8; ++i) {
        const float x = -45.0f + 30.0f * static_cast<float>(i);
        placed.push_back({"Landforms", "ground_center", {x, 0, 0}});
        placed.push_back({"Landforms", "ground_left", {x, 0, 0}, true});
        placed.push_back({"Landforms", "ground_right", {x, 0, 0}, true});
    }
    for (int i = 0; i < 4; ++i) {
        const float x = -30.0f + 60.0f * static_cast<float>(i);
        placed.push_back({"Landforms", "water_below", {x, 0, 0}});
        placed.push_back({"Landforms", "water_above", {x, 0, 0}});
    }
    return placed;
}

std::vector<Placed> Course() {
    return {
        {"Item", "coin", {-8, 0, -2}, false, 0.9f},
        {"Item", "coin", {-8, 0, 0}, false, 0.9f},
        {"Item", "coin", {-8, 0, 2}, false, 0.9f},
        {"Obstacle", "rockS", {-2, 0, -5}, false, 0.6f},
        {"Obstacle", "rockM", {-2, 0, 0}, false, 0.9f},
        {"Obstacle", "rockL", {-1, 0, 5}, false, 1.3f},
        {"Item", "item", {5, 0, -2.5f}, false, 0.7f},
        {"Item", "boxItem", {5, 0, 2.5f}, false, 0.7f},
        {"Obstacle", "bull", {11, 0, -4.5f}, true, 1.0f},
        {"Obstacle", "crab", {11, 0, 0}, false, 0.5f},
        {"Obstacle", "chomper", {11, 0, 4.5f}, true, 1.7f},
        {"Item", "specialItem", {18, 0, -5}, true, 1.0f},
        {"Item", "meat", {18, 0, 0}, false, 0.8f},
        {"Item", "egg", {18, 0, 5}, true, 0.7f},
        {"Obstacle", "shark", {25, 0, -4}, false, 0.5f},
        {"Obstacle", "magma", {25, 0, 0}, true, 0.05f},
        {"Obstacle", "skeletons", {25, 0, 4.5f}, false, 0.45f},
        // The cages are open between their bars, where the animal stands: their floor shows.
        {"Item", "characterCageUnfinded", {32, 0, -3}, false, 0.12f},
        {"Item", "characterCageFinded", {32, 0, 3}, false, 0.12f},
        {"Obstacle", "mammoth", {40, 0, -3}, false, 2.4f},
        {"Obstacle", "meteor", {40, 0, 4}, false, 0.05f},
        {"Obstacle", "rockX", {48, 0, 3}, false, 1.9f},
        {"Obstacle", "bullet", {48, 0, -5}, true, 1.2f},
        {"Decorate", "tomb", {55, 0, -5}, false, 0.9f},
        {"Decorate", "decorateUfo", {55, 0, 2}, false, 5.0f},
        {"Obstacle", "volcano", {66, 0, -1}, true, 3.0f},
    };
}

std::vector<Placed> Scenery() {
    std::vector<Placed> placed = {
        {"Decorate", "grass_1", {8, -0.05f, 9}},   {"Decorate", "grass_2", {20, -0.05f, -9.5f}},
        {"Decorate", "bush", {34, -0.05f, 9.5f}},  {"Decorate", "flower", {48, -0.05f, -9}},
        {"Decorate", "reed", {14, 0, 13}},         {"Decorate", "lily", {26, 0, -14}},
        {"Decorate", "water_rock", {40, 0, 16}},   {"Decorate", "islet", {60, 0, -22}},
        {"Decorate", "hill_0", {150, -0.6f, 55}},  {"Decorate", "hill_1", {190, -0.6f, -60}},
        {"Decorate", "hill_2", {230, -0.6f, 40}},  {"Decorate", "cloud_0", {120, 32, -30}},
        {"Decorate", "cloud_1", {160, 40, 35}},    {"Decorate", "easterEggTree", {76, -0.05f, 9.5f}},
        {"Decorate", "weather", {30, 0, 0}, true},
    };
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        placed.push_back(
            {"Decorate", "tree_" + std::to_string(i % 4), {4.0f + 11.0f * i, -0.05f, side * 9.6f}, true});
    }
    return placed;
}

class CourseModelsScreenshot : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::unique_ptr<engine::WindowBackend> window =
            enginetest::OpenHiddenWindow(Width, Height, 1.0 / 30.0);
        if (!window) {
            return;
        }
        m_window = window.get();
        m_world.emplace(TestWorld::Options{.Device = std::move(window), .FatalGuards = false});
        m_world->AttachGame();
        // The run's layers, as in a run: the pick-ups and near triggers set out side by side
        // here meet only a runner, of which there is none.
        RunLayers::Apply(m_world->Engine().GetPhysics());
    }

    engine::World& World() { return m_world->World(); }

    engine::GameObject* Place(const Placed& p, int island) {
        const std::string path =
            p.Themed ? models::VariantPath(p.Folder, p.Id, island) : models::TemplatePath(p.Folder, p.Id);
        engine::GameObject* object = m_world->Instantiate(path);
        object->GetTransform().SetPosition(p.Position);
        return object;
    }

    // The run camera half way from its near pose to its far one (a queue of a few animals)
    // behind a leader at the origin, and the island's sky, fog and sun, as bright as the run's.
    engine::Camera* SetUpView(int island, const nlohmann::json& sceneLook) {
        return modeltest::IslandView(World(), island, sceneLook, {-23.0f, 18.0f, 0.0f}, {38.0f, 90.0f, 0.0f},
                                     GlobalFloatConst::LightIntensity.at(static_cast<std::size_t>(island)));
    }

    // What the packages do on a spawn: one kind of a many-kinds reward shows at a time.
    static void ShowOneKind(engine::GameObject& object) {
        const std::string& id = object.Name();
        if (id != "item" && id != "boxItem" && id != "specialItem" && id != "easterEggTree") {
            return;
        }
        engine::Transform& t = object.GetTransform();
        for (int i = 1; i < t.ChildCount(); ++i) {
            t.GetChild(i)->GetGameObject()->SetActive(false);
        }
    }

    engine::WindowBackend* m_window = nullptr;
    std::optional<TestWorld> m_world;
};

TEST_P(CourseModelsScreenshot, EveryHazardAndRewardShowsOnTheIsland) {
    if (!m_world) {
        return;
    }
    const int island = GetParam();
    const nlohmann::json& weather =
        m_world->Engine().GetResources().LoadJson(models::VariantPath("Decorate", "weather", island));
    engine::Camera* camera = SetUpView(island, weather["Components"][0]);
    for (const Placed& p : Landforms()) {
        engine::GameObject* object = Place(p, island);
        if (p.Id == "ground_center") {
            object->GetComponent<engine::MeshRenderer>()->SharedMaterial()->SetMainTexture(
                m_world->Engine().GetResources().LoadTexture("Texture/Ground/ground_" +
                                                             std::to_string(island)));
        }
    }
    m_world->Step();
    std::optional<engine::Texture> bare = m_window->Capture(m_window->Frame().Whole());
    ASSERT_TRUE(bare.has_value());

    std::vector<std::pair<const Placed*, engine::GameObject*>> checked;
    const std::vector<Placed> course = Course();
    for (const Placed& p : course) {
        engine::GameObject* object = Place(p, island);
        ShowOneKind(*object);
        checked.emplace_back(&p, object);
    }
    for (const Placed& p : Scenery()) {
        ShowOneKind(*Place(p, island));
    }
    for (int frame = 0; frame < 20; ++frame) {
        m_world->Step();
    }
    std::optional<engine::Texture> shot = m_window->Capture(m_window->Frame().Whole());
    ASSERT_TRUE(shot.has_value());
    shot->SavePng(std::filesystem::path(TAGALONG_CHILD_DIR) /
                  ("course-models-" + std::to_string(island) + ".png"));

    for (const auto& [p, object] : checked) {
        SCOPED_TRACE(p->Id);
        const glm::vec3 screen = camera->WorldToScreenPoint(p->Position + glm::vec3(0.0f, p->Height, 0.0f));
        ASSERT_GT(screen.z, 0.0f) << "in front of the camera";
        ASSERT_TRUE(screen.x >= 0 && screen.x < Width && screen.y >= 0 && screen.y < Height)
            << screen.x << ", " << screen.y;
        const int x = static_cast<int>(screen.x);
        const int y = static_cast<int>(screen.y);
        EXPECT_GT(glm::length(glm::vec3(shot->GetPixel(x, y) - bare->GetPixel(x, y))), 0.08f)
            << "stands out of the course at " << x << ", " << y;
    }
    for (const engine::LogLine& line : engine::Log::Lines()) {
        ADD_FAILURE() << "logged: " << line.Text;
    }
}

// The tutorial's island, the beach and the snow.
INSTANTIATE_TEST_SUITE_P(Islands, CourseModelsScreenshot, ::testing::Values(1, 4, 7));

} // namespace
