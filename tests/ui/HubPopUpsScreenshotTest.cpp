// The hub's three pop-ups over the shipped hub, opened by tapping their buttons in the top
// bar and shot in English and simplified Chinese as screenshots/hub-<pop-up>-<language>.png:
// the settings (music, sound and quality switches, language, game service and contact), the
// popularity page (six ways to earn it) and the missions (the active missions with their
// change buttons, dark enough for their white captions). Chosen areas (in canvas units; the
// shot has half as many pixels a side) show the card and each part in its place.
#include "ScreenAreas.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "support/Must.h"
#include "support/ScreenshotHarness.h"
#include "ui/UiManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using uitest::Area;
using namespace uitest::colours;

struct PopUp {
    const char* Name;
    // Under the hub screen's root.
    const char* OpenButton;
    // Under the pop-up's root.
    const char* CloseButton;
    UiLayerType Layer;
    std::vector<Area> Areas;
};

const std::vector<PopUp> PopUps = {
    {"settings",
     "MainKeepShowLayer/TopBar/Look/Menu/SettingButton",
     "SettingCloseButton",
     UiLayerType::SettingLayer,
     {{"the card", {0, -420}, {800, 40}, Cream, 6000},
      {"the close button", {400, 560}, {90, 90}, Red, 1000},
      {"the music and sound switches", {0, 300}, {800, 120}, Green, 14000},
      {"the quality switch", {210, 110}, {360, 110}, Orange, 5000},
      {"the quality title", {-190, 110}, {340, 80}, Ink, 150},
      {"the language button", {0, -90}, {780, 110}, Blue, 10000},
      {"the game service and contact buttons", {0, -280}, {800, 110}, Purple, 9000}}},
    {"popularity",
     "MainKeepShowLayer/TopBar/PopularityButton",
     "PopularityCloseButton",
     UiLayerType::PopularityLayer,
     {{"the card", {0, -530}, {800, 30}, Cream, 4000},
      {"the close button", {400, 520}, {90, 90}, Red, 1000},
      {"the six rows' texts", {10, -45}, {480, 860}, Ink, 1200}}},
    {"missions",
     "MainKeepShowLayer/TopBar/Look/Menu/MissionButton",
     "MissionCloseButton",
     UiLayerType::MissionLayer,
     {{"the close button", {420, 340}, {90, 90}, Red, 1000},
      {"the rows' change buttons", {320, 10}, {190, 400}, DeepBlue, 3500},
      {"the rows' texts", {-120, 10}, {580, 400}, Ink, 300}}},
};

class HubPopUpsScreenshot : public uitest::HubShotTest {};

TEST_P(HubPopUpsScreenshot, EachPopUpOpensFromTheTopBarWithItsPartsInPlace) {
    if (!m_shots.Ready()) {
        return;
    }
    DataManager::Instance()->GetRecordData()->SetGlobalCoinNum(5000);
    for (int i = 0; i < 900 && GameContext::Current().Get<EduStateManager>().State != EduState::Level0; ++i) {
        m_shots.Step();
    }
    ASSERT_EQ(GameContext::Current().Get<EduStateManager>().State, EduState::Level0)
        << "the hub never opened";
    m_shots.Step(120);
    const engine::GameObject& hub = *UiManager::Instance()->GetLayer(UiLayerType::MainLayer)->GetGameObject();
    for (const PopUp& popUp : PopUps) {
        SCOPED_TRACE(popUp.Name);
        m_shots.Tap(Must(hub.FindChild(popUp.OpenButton), popUp.OpenButton));
        m_shots.Step(30);
        const engine::Texture shot = m_shots.Shot(std::string("hub-") + popUp.Name + "-" + GetParam().Name);
        uitest::ExpectAreas(shot, popUp.Areas);
        const engine::GameObject& root = *UiManager::Instance()->GetLayer(popUp.Layer)->GetGameObject();
        ScreenshotHarness::ExpectTextsFit(root);
        m_shots.ExpectTextsApart(root);
        m_shots.Tap(Must(root.FindChild(popUp.CloseButton), popUp.CloseButton));
        m_shots.Step(30);
        EXPECT_FALSE(root.ActiveSelf()) << "closed";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HubPopUpsScreenshot, ::testing::ValuesIn(ShotLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
