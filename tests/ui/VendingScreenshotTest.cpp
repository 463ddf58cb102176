// The vending machine screens of a player some days in (four islands open, the city at
// level 2, half an hour away), in English and simplified Chinese: the city's machine panel
// under its machine, reached by tapping the city and then its machine, and the quick vending
// list from the top bar; saved as screenshots/hub-vending-<language>.png and
// screenshots/hub-quick-vending-<language>.png. Chosen areas (in canvas units; the shot has
// half as many pixels a side) show the card, the bars, the buttons and the names in place.
#include "ScreenAreas.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "support/Must.h"
#include "support/ScreenshotHarness.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t HalfAnHour = 30LL * 60 * 10'000'000;

using namespace uitest::colours;

EduState HubState() {
    return GameContext::Current().Get<EduStateManager>().State;
}

class VendingScreenshot : public uitest::HubShotTest {
protected:
    VendingScreenshot()
        : HubShotTest({{"Theme0Level", 2}, {"Theme1Level", 1}, {"Theme2Level", 1}, {"Theme4Level", 1}}) {}
    void TapWorld(const glm::vec3& at) {
        const engine::World& world = m_shots.Game().World();
        const glm::vec3 screen =
            world.FindObjectOfType<engine::OrbitCameraRig>()->GetCamera()->WorldToScreenPoint(at);
        m_shots.Tap({screen.x, screen.y});
    }
    static const engine::GameObject& LayerRoot(UiLayerType layer) {
        return *UiManager::Instance()->GetLayer(layer)->GetGameObject();
    }
};

TEST_P(VendingScreenshot, TheMachinePanelAndTheQuickListShowEachMachineWithItsBarsAndButtons) {
    if (!m_shots.Ready()) {
        return;
    }
    m_shots.Game().Clock().Advance(HalfAnHour);
    DataManager::Instance()->GetRecordData()->SetGlobalCoinNum(5000);
    for (int i = 0; i < 900 && HubState() != EduState::Level0; ++i) {
        m_shots.Step();
    }
    ASSERT_EQ(HubState(), EduState::Level0) << "the hub never opened";
    m_shots.Step(240);
    const engine::Transform& city =
        Must(m_shots.Game().World().Find("IslandCity"), "the city").GetTransform();
    TapWorld(city.Position());
    ASSERT_EQ(HubState(), EduState::Level1);
    m_shots.Step(240);
    const engine::Transform& machine =
        Must(city.GetGameObject()->FindChild("VendingMachine"), "the machine").GetTransform();
    TapWorld(machine.Position() + glm::vec3(0.0f, 1.0f, 0.0f) * machine.LossyScale().y);
    ASSERT_EQ(HubState(), EduState::VendingMachine);
    m_shots.Step(120);
    const engine::Texture panel = m_shots.Shot(std::string("hub-vending-") + GetParam().Name);
    uitest::ExpectAreas(panel, {{"the card", {0, -615}, {900, 16}, Cream, 2500},
                                {"the machine's name", {-170, -565}, {560, 60}, Ink, 200},
                                {"the output bar, two thirds full", {-10, -665}, {400, 20}, Gold, 1200},
                                {"the level-up button", {-230, -860}, {400, 100}, Green, 6000},
                                {"the collect button", {230, -860}, {400, 100}, Orange, 6000}});
    const engine::GameObject& hub = LayerRoot(UiLayerType::MainLayer);
    ScreenshotHarness::ExpectTextsFit(hub);
    m_shots.ExpectTextsApart(hub);

    for (int back = 0; back < 2; ++back) {
        m_shots.Tap(Must(hub.FindChild("MainKeepShowLayer/TopBar/Look/BackButton"), "the back button"));
        m_shots.Step(60);
    }
    ASSERT_EQ(HubState(), EduState::Level0);
    m_shots.Tap(Must(hub.FindChild("MainKeepShowLayer/TopBar/Look/Menu/QuickVendingButton"),
                     "the quick list button"));
    m_shots.Step(30);
    const engine::Texture list = m_shots.Shot(std::string("hub-quick-vending-") + GetParam().Name);
    uitest::ExpectAreas(list, {{"the card", {0, -650}, {900, 20}, Cream, 3000},
                               {"four rows' level-up buttons", {330, 30}, {190, 900}, Green, 12000},
                               {"four rows' collect buttons", {330, -90}, {190, 900}, Orange, 4500}});
    const engine::GameObject& quick = LayerRoot(UiLayerType::VendingMachineLayer);
    ScreenshotHarness::ExpectTextsFit(quick);
    m_shots.ExpectTextsApart(quick);
}

INSTANTIATE_TEST_SUITE_P(Languages, VendingScreenshot, ::testing::ValuesIn(ShotLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
