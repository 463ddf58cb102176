// The party view's panels over the party island, in English and simplified Chinese: the
// preview of a due party (reached by the party button), the result after the race (reached
// by the open button) with the three finishers and the time to the next party, and the bet
// panel with the drawn party's three contestants; saved as screenshots/party-<panel>-<language>.png.
// Chosen areas (in canvas units; the shot has half as many pixels a side) show each part.
#include "ScreenAreas.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "frame/types/PartyState.h"
#include "support/Must.h"
#include "support/ScreenshotHarness.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using uitest::Area;
using namespace uitest::colours;

EduStateManager& Hub() {
    return GameContext::Current().Get<EduStateManager>();
}

class PartyScreenshot : public uitest::HubShotTest {
protected:
    PartyScreenshot() : HubShotTest({{"Theme1Level", 1}}) {}
    void Expect(const std::string& panel, const std::vector<Area>& areas) {
        const engine::Texture shot = m_shots.Shot("party-" + panel + "-" + GetParam().Name);
        SCOPED_TRACE(panel);
        uitest::ExpectAreas(shot, areas);
        const engine::GameObject& root =
            Must(Hub().State == EduState::Party ? MainLayer().FindChild("MainPartyLayer") : nullptr,
                 "the party layer");
        ScreenshotHarness::ExpectTextsFit(root);
        m_shots.ExpectTextsApart(root);
    }
    static const engine::GameObject& MainLayer() {
        return *UiManager::Instance()->GetLayer(UiLayerType::MainLayer)->GetGameObject();
    }
};

TEST_P(PartyScreenshot, ThePreviewTheBetAndTheResultShowTheirPartsOverTheParty) {
    if (!m_shots.Ready()) {
        return;
    }
    DataManager::Instance()->GetRecordData()->SetGlobalCoinNum(5000);
    for (int i = 0; i < 900 && Hub().State != EduState::Level0; ++i) {
        m_shots.Step();
    }
    ASSERT_EQ(Hub().State, EduState::Level0) << "the hub never opened";
    m_shots.Step(120);
    m_shots.Tap(
        Must(MainLayer().FindChild("MainKeepShowLayer/BottomBar/LeftButtonGroup/PartyButton"), "party"));
    ASSERT_EQ(Hub().State, EduState::Party);
    ASSERT_EQ(Hub().PartyState, PartyState::Preview);
    m_shots.Step(120);
    Expect("preview", {{"the card", {0, -610}, {860, 20}, Cream, 2000},
                       {"the title ribbon", {0, 250}, {600, 100}, Red, 8000},
                       {"the description", {0, 80}, {760, 130}, Ink, 500},
                       {"the sponsor coins", {0, -300}, {320, 80}, Gold, 300},
                       {"the open button", {0, -440}, {560, 120}, Green, 12000}});

    m_shots.Tap(Must(MainLayer().FindChild("MainPartyLayer/PreviewPanel/PartyOpenButton"), "open"));
    ASSERT_EQ(Hub().PartyState, PartyState::Run);
    for (int i = 0; i < 60 * 60 && Hub().PartyState != PartyState::Result; ++i) {
        m_shots.Step();
    }
    ASSERT_EQ(Hub().PartyState, PartyState::Result) << "the race never ended";
    m_shots.Step(120);
    Expect("result", {{"the card", {0, -850}, {860, 16}, Cream, 2500},
                      {"the finishers' names", {0, -510}, {860, 120}, Ink, 90},
                      {"the time to the next party", {230, -700}, {280, 50}, Gold, 200}});

    // The bet panel, which a drawn party shows before a race it takes bets on.
    Hub().PartyState = PartyState::Guess;
    m_shots.Step(60);
    Expect("guess", {{"the title ribbon", {0, 280}, {600, 100}, Red, 8000},
                     {"the question", {0, 170}, {760, 70}, Ink, 400},
                     {"three bet buttons", {0, -370}, {860, 100}, Green, 12000}});
}

INSTANTIATE_TEST_SUITE_P(Languages, PartyScreenshot, ::testing::ValuesIn(ShotLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
