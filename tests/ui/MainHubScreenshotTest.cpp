// The main hub screen over the shipped hub, drawn through a hidden window on the booted
// game in English and in simplified Chinese and saved as screenshots/main-hub-<language>.png
// in the build folder: the top bar with the popularity level, its bar and the coins, the
// settings and missions buttons under it, and the bottom bar with the start button naming
// the start island between the party and the character buttons. Chosen pixels and the areas
// of the text colours show each part where the player expects it and its text in its place.
#include "ScreenAreas.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "support/ScreenshotHarness.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

class MainHubScreenshot : public uitest::HubShotTest {
protected:
    static bool White(const glm::vec4& c) { return c.x > 0.92f && c.y > 0.92f && c.z > 0.92f; }
    static bool Light(const glm::vec4& c) { return c.x > 0.8f && c.y > 0.85f && c.z > 0.8f; }
    static bool Gold(const glm::vec4& c) { return c.x > 0.8f && c.y > 0.6f && c.z < 0.45f; }
    static bool Green(const glm::vec4& c) { return c.y > 0.6f && c.y > c.x + 0.15f && c.y > c.z + 0.15f; }
    static bool Blue(const glm::vec4& c) { return c.z > 0.6f && c.z > c.x + 0.25f; }
};

TEST_P(MainHubScreenshot, TheHubScreenShowsPopularityCoinsAndTheStartButton) {
    if (!m_shots.Ready()) {
        return;
    }
    DataManager::Instance()->GetRecordData()->SetGlobalCoinNum(12480);
    for (int i = 0; i < 900 && GameContext::Current().Get<EduStateManager>().State != EduState::Level0; ++i) {
        m_shots.Step();
    }
    ASSERT_EQ(GameContext::Current().Get<EduStateManager>().State, EduState::Level0)
        << "the hub never opened";
    // The bars slide in and the counter rolls up to the coins.
    m_shots.Step(240);
    const engine::Texture shot = m_shots.Shot(std::string("main-hub-") + GetParam().Name);
    engine::GameObject* root = UiManager::Instance()->GetLayer(UiLayerType::MainLayer)->GetGameObject();

    EXPECT_GT(Count(shot, {0, 812}, {1000, 16}, Blue), 2500) << "the top bar";
    EXPECT_GT(Count(shot, {-340, 902}, {120, 46}, Light), 30) << "the popularity level";
    EXPECT_GT(Count(shot, {-335, 862}, {90, 24}, Gold), 250) << "the popularity bar, partly filled";
    EXPECT_GT(Count(shot, {300, 880}, {160, 60}, Gold), 120) << "the coins";
    EXPECT_GT(Count(shot, {0, -790}, {440, 200}, Green), 15000) << "the start button";
    EXPECT_GT(Count(shot, {0, -760}, {400, 90}, White), 300) << "the start button's text";
    EXPECT_GT(Count(shot, {0, -842}, {400, 50}, Light), 60) << "the start island's name";
    ScreenshotHarness::ExpectTextsFit(*root);
    m_shots.ExpectTextsApart(*root);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainHubScreenshot, ::testing::ValuesIn(ShotLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
