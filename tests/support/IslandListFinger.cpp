/*
 * Drives the island list with real screen input and reads the result from the widgets. A test
 * usually starts with OpenIsland, which finds a tappable point through IslandPoint, and then moves
 * the list with DragList. Both step enough frames for the list to come to rest before CentredItem
 * is read. Part is the shared lookup under ThemeSelectLayer, and it throws when a path does not
 * exist.
 */
#include "support/IslandListFinger.h"

#include "data/ThemeData.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/UiRoot.h"
#include "hub/EduCameraConfig.h"
#include "support/ScreenTaps.h"
#include "ui/MainUiLayer.h"
#include "ui/UiManager.h"

#include <stdexcept>

namespace hubtest {

namespace {

// The distance between two items of the list, in canvas units.
constexpr float ItemSpacing = 240.0f;
constexpr int DragSteps = 8;

} // namespace

void IslandListTest::SetUp() {
    HubTest::SetUp();
    Step(240);
}

// The cast to a reference throws std::bad_cast if the game runs on another backend.
engine::HeadlessBackend& IslandListTest::Device() {
    return dynamic_cast<engine::HeadlessBackend&>(m_game.Engine().Device());
}

const engine::Camera& IslandListTest::Camera() {
    return *m_game.World().FindObjectOfType<engine::OrbitCameraRig>()->GetCamera();
}

void IslandListTest::TapAt(glm::vec2 at) {
    TapScreen(m_game.Engine(), at);
}

std::optional<glm::vec2> IslandListTest::IslandPoint(int island) {
    const EduCameraConfig& camera = EduManager::Find()->Config.CameraConfig;
    const glm::vec3 target =
        camera.ThemeTargetPositionList.at(EduCameraConfig::Level1Slot + island)->Position();
    const glm::vec3 screen = Camera().WorldToScreenPoint(target);
    const glm::vec2 point(screen.x, screen.y);
    // Rejects a point with no positive depth, one outside the camera's pixels, and one under a
    // widget, where the tap would go to the UI instead of the island.
    if (screen.z <= 0.0f || point.x < 0.0f || point.y < 0.0f || point.x > Camera().PixelWidth() ||
        point.y > Camera().PixelHeight() || engine::UiCamera::Main(m_game.World())->IsOverUi(point)) {
        return std::nullopt;
    }
    return point;
}

// A failed ASSERT leaves this function but not the calling test, which runs on unless it checks
// for the fatal failure itself.
void IslandListTest::OpenIsland(int island) {
    const std::optional<glm::vec2> point = IslandPoint(island);
    ASSERT_TRUE(point) << "island " << island << " cannot be tapped in the whole hub";
    TapAt(*point);
    ASSERT_EQ(Hub().State, EduState::Level1);
    Step(60);
    // CentredItem gives a sibling index, so this holds as long as the list's children stand in
    // UIOrder.
    ASSERT_EQ(CentredItem(), Store().GetThemeData()->GetThemeElementData(island).UIOrder);
}

// The stroke is centred on the canvas at the list's own height. For 1 item it runs from x = 120 to
// -120; for -2 items it runs from -240 to 240, the other way.
void IslandListTest::DragList(int items) {
    const engine::World& world = m_game.World();
    const engine::UiRoot* root = engine::UiRoot::Main(world);
    const glm::vec2 size(static_cast<float>(Device().ScreenWidth()),
                         static_cast<float>(Device().ScreenHeight()));
    const glm::vec4 list = root->WorldToCanvas() *
                           glm::vec4(Part("IslandList/ThemeSelectScroll").GetTransform().Position(), 1.0f);
    const float half = ItemSpacing * static_cast<float>(items) / 2.0f;
    const glm::vec2 from = root->CanvasToScreen({half, list.y}, size);
    const glm::vec2 to = root->CanvasToScreen({-half, list.y}, size);
    DragScreen(m_game.Engine(), from, to, DragSteps, 1);
    Step(120);
}

int IslandListTest::CentredItem() {
    const auto* centring = Part("IslandList/ThemeSelectScroll/Grid").GetComponent<engine::CenterOnChild>();
    const engine::GameObject* centred = centring ? centring->CenteredObject() : nullptr;
    return centred ? centred->GetTransform().SiblingIndex() : -1;
}

// An empty path gives the layer object itself.
engine::GameObject& IslandListTest::Part(const std::string& path) {
    const std::string full = path.empty() ? "ThemeSelectLayer" : "ThemeSelectLayer/" + path;
    engine::GameObject* part = UiManager::Instance()->MainUi().GetGameObject()->FindChild(full);
    if (!part) {
        throw std::runtime_error("the island list has no " + path);
    }
    return *part;
}

std::string IslandListTest::Text(const std::string& path) {
    const auto* label = Part(path).GetComponent<engine::Label>();
    if (!label) {
        throw std::runtime_error(path + " is no label");
    }
    return label->Text();
}

// An active part under an inactive parent counts as not shown.
bool IslandListTest::Shows(const std::string& path) {
    return Part(path).ActiveInHierarchy();
}

// Halfway through the animation, at a scale of 0.5 for example, both this and PreviewDown are
// false. Wait for the one that is meant instead of negating the other.
bool IslandListTest::PreviewUp() {
    return Part("Forenotice").GetTransform().LocalScale().x > 0.999f;
}

bool IslandListTest::PreviewDown() {
    return Part("Forenotice").GetTransform().LocalScale().x < 0.001f;
}

} // namespace hubtest
