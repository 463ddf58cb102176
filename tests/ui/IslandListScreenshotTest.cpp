// The hub screen's island list over the shipped hub, drawn through a hidden window on the
// booted game in English and in simplified Chinese: a finger taps the forest, a locked
// island, in the whole hub, and the frame is saved as screenshots/island-list-<language>.png
// in the build folder; then a tap on the city beside it in the 3D view sends the list back to the city, and
// that frame is saved as screenshots/island-list-city-<language>.png. Chosen pixels and areas show the
// preview card with the island's picture, the golden frame on the centred badge, the
// padlocks on the locked islands only, and the heading's texts in their places.
#include "ScreenAreas.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UiCamera.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "hub/EduCameraConfig.h"
#include "hub/EduManager.h"
#include "support/ScreenshotHarness.h"
#include "ui/MainUiLayer.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int City = 0;
constexpr int Forest = 2;
// Where the list's items stand on the canvas while item `centred` is centred.
constexpr float ListY = -540.0f;
constexpr float ItemSpacing = 240.0f;
constexpr float LockOffset = 62.0f;

class IslandListScreenshot : public uitest::HubShotTest {
protected:
    static DataManager& Store() { return *DataManager::Instance(); }
    static EduState HubState() { return GameContext::Current().Get<EduStateManager>().State; }
    // The screen point of island `island`'s middle in the hub camera's picture.
    glm::vec2 IslandPoint(int island) {
        const engine::Camera& camera =
            *m_shots.Game().World().FindObjectOfType<engine::OrbitCameraRig>()->GetCamera();
        const glm::vec3 screen = camera.WorldToScreenPoint(
            EduManager::Find()
                ->Config.CameraConfig.ThemeTargetPositionList.at(EduCameraConfig::Level1Slot + island)
                ->Position());
        return {screen.x, screen.y};
    }
    static bool Cream(const glm::vec4& c) { return c.x > 0.95f && c.y > 0.92f && c.z > 0.85f && c.z < 0.95f; }
    static bool Gold(const glm::vec4& c) { return c.x > 0.85f && c.y > 0.65f && c.y < 0.9f && c.z < 0.4f; }
    static bool Ink(const glm::vec4& c) { return c.x < 0.3f && c.y < 0.3f && c.z < 0.4f; }
    static bool Dim(const glm::vec4& c) { return c.x < 0.55f && c.y < 0.55f && c.z < 0.65f; }
    static bool Red(const glm::vec4& c) { return c.x > 0.7f && c.y < 0.45f && c.z < 0.45f; }
    static bool Green(const glm::vec4& c) { return c.y > 0.45f && c.y > c.x + 0.2f && c.y > c.z + 0.15f; }

    // The lock of the item `offset` places right of the centred one.
    static glm::vec2 LockAt(int offset) {
        return {ItemSpacing * static_cast<float>(offset) + LockOffset, ListY - LockOffset};
    }
};

TEST_P(IslandListScreenshot, TheListShowsALockedIslandsPreviewAndTheCitysAnimals) {
    if (!m_shots.Ready()) {
        return;
    }
    for (int i = 0; i < 900 && HubState() != EduState::Level0; ++i) {
        m_shots.Step();
    }
    ASSERT_EQ(HubState(), EduState::Level0) << "the hub never opened";
    m_shots.Step(240);
    m_shots.Tap(IslandPoint(Forest));
    ASSERT_EQ(HubState(), EduState::Level1) << "the forest cannot be tapped in the whole hub";
    m_shots.Step(240);
    engine::GameObject* root = UiManager::Instance()->GetLayer(UiLayerType::MainLayer)->GetGameObject();

    const engine::Texture locked = m_shots.Shot(std::string("island-list-") + GetParam().Name);
    EXPECT_GT(Count(locked, {0, 380}, {740, 600}, Cream), 20000) << "the preview card";
    EXPECT_LT(Count(locked, {0, 502}, {540, 260}, Cream), 4000) << "the island's picture on the card";
    EXPECT_GT(Count(locked, {-250, 386}, {140, 140}, [](const glm::vec4& c) { return !Cream(c); }), 2000)
        << "the first animal beside the picture";
    EXPECT_GT(Count(locked, {0, 248}, {560, 50}, Ink), 80) << "the popularity condition's text";
    EXPECT_GT(Count(locked, {0, 158}, {560, 50}, Ink), 80) << "the build-first condition's text";
    EXPECT_GT(Count(locked, {-318, 158}, {56, 56}, Green), 100)
        << "the city is built: its condition is ticked";
    EXPECT_GT(Count(locked, {0, ListY}, {216, 216}, Gold), 800) << "the frame on the centred badge";
    EXPECT_GT(Count(locked, {0, -304}, {560, 60}, Ink), 300) << "the island's name";
    EXPECT_GT(Count(locked, {0, -366}, {400, 44}, Red), 50) << "the lock line";
    EXPECT_GT(Count(locked, LockAt(0), {80, 80}, Ink), 400) << "the forest's padlock";
    EXPECT_GT(Count(locked, LockAt(-1), {80, 80}, Ink), 400) << "the farm's padlock";
    EXPECT_LT(Count(locked, LockAt(-2), {80, 80}, Ink), 150) << "the city has no padlock";
    ScreenshotHarness::ExpectTextsFit(*root);
    m_shots.ExpectTextsApart(*root);

    // The city shows beside the forest in its view.
    m_shots.Tap(IslandPoint(City));
    ASSERT_EQ(Store().GetGameData()->SelectThemeId, City) << "the city cannot be tapped in the forest's view";
    m_shots.Step(240);
    const engine::Texture city = m_shots.Shot(std::string("island-list-city-") + GetParam().Name);
    EXPECT_LT(Count(city, {0, 380}, {740, 600}, Cream), 2000) << "no preview for the unlocked city";
    EXPECT_GT(Count(city, {0, -366}, {560, 44}, Dim), 100) << "the animals still to find";
    EXPECT_LT(Count(city, LockAt(0), {80, 80}, Ink), 150) << "the city has no padlock";
    ScreenshotHarness::ExpectTextsFit(*root);
    m_shots.ExpectTextsApart(*root);
}

INSTANTIATE_TEST_SUITE_P(Languages, IslandListScreenshot, ::testing::ValuesIn(ShotLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
