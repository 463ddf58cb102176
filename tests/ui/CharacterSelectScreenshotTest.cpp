// The character list over the shipped hub, drawn through a hidden window on the booted game
// in English and simplified Chinese: a player with three kinds of animal found opens the list
// from the paw button and swipes the strip to the fox, and sees its card (its name, ability,
// ability time, level bar and level-up price) over the strip of heads, found ones in colour
// and the rest as black shapes (screenshots/character-list-<language>.png); then swipes on to
// the first kind not found yet and sees the island where it is found while the selection
// frame stays on the fox (screenshots/character-list-unfound-<language>.png).
#include "ScreenAreas.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "support/ScreenshotHarness.h"
#include "support/WindowFinger.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Width = ScreenshotHarness::Width;
constexpr int Height = ScreenshotHarness::Height;
// The strip's cells and where the strip stands on the canvas.
constexpr float CellWidth = 200.0f;
constexpr float StripY = -540.0f;
constexpr float CanvasToScreen = static_cast<float>(Width) / 1080.0f;
// The fox (found, at level 2 of 3) and the pigeon (the first kind not found).
constexpr int Fox = 20;
constexpr int Pigeon = 0;

class CharacterSelectScreenshot : public uitest::HubShotTest {
protected:
    CharacterSelectScreenshot()
        : HubShotTest(
              {{"CharacterData10Finded", 1}, {"CharacterData20Finded", 1}, {"CharacterType2Level", 2}}) {}

    static bool White(const glm::vec4& c) { return c.x > 0.92f && c.y > 0.92f && c.z > 0.92f; }
    static bool Dark(const glm::vec4& c) { return c.x < 0.3f && c.y < 0.3f && c.z < 0.35f; }
    // The dark or grey ink of a text on a card.
    static bool Ink(const glm::vec4& c) { return c.x < 0.6f && c.y < 0.6f && c.z < 0.65f; }
    static bool Black(const glm::vec4& c) { return c.x < 0.12f && c.y < 0.12f && c.z < 0.12f; }
    static bool Gold(const glm::vec4& c) { return c.x > 0.85f && c.y > 0.65f && c.z < 0.4f; }
    static bool Green(const glm::vec4& c) { return c.y > 0.6f && c.y > c.x + 0.15f && c.y > c.z + 0.15f; }
    static bool Orange(const glm::vec4& c) { return c.x > 0.8f && c.y > 0.3f && c.y < 0.6f && c.z < 0.25f; }
    // Neither the cream of the cards nor black nor grey: a head in colour.
    static bool Colourful(const glm::vec4& c) {
        const float high = std::max({c.x, c.y, c.z});
        const float low = std::min({c.x, c.y, c.z});
        return high - low > 0.25f;
    }

    static engine::GameObject& Root() {
        return *UiManager::Instance()->GetLayer(UiLayerType::MainLayer)->GetGameObject();
    }
};

TEST_P(CharacterSelectScreenshot, TheListShowsAFoundKindsCardAndAnUnfoundKindsIsland) {
    if (!m_shots.Ready()) {
        return;
    }
    DataManager::Instance()->GetRecordData()->SetGlobalCoinNum(12480);
    EduStateManager& hub = GameContext::Current().Get<EduStateManager>();
    for (int i = 0; i < 900 && hub.State != EduState::Level0; ++i) {
        m_shots.Step();
    }
    ASSERT_EQ(hub.State, EduState::Level0) << "the hub never opened";
    m_shots.Step(60);
    engine::GameObject* paw = Root().FindChild("MainKeepShowLayer/BottomBar/CharacterButton");
    ASSERT_NE(paw, nullptr);
    m_shots.Tap(*paw);
    ASSERT_EQ(hub.State, EduState::Level2) << "the paw button did not open the character list";
    m_shots.Step(60);

    // The found kinds lead the strip: the start animal's, the sheep and the fox; the fox is
    // one cell right of the sheep.
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    GameData& game = *DataManager::Instance()->GetGameData();
    const glm::vec2 strip =
        m_shots.ScreenPointOf(*Root().FindChild("CharacterSelectLayer/Content/CharacterSelectScroll"));
    const auto swipeBy = [&](int cells) {
        DragWindow(m_shots, strip,
                   strip - glm::vec2(static_cast<float>(cells) * CellWidth * CanvasToScreen, 0.0f), 12);
        // The strip snaps and the card's bar fills.
        m_shots.Step(90);
    };
    swipeBy(characters.GetCharacterRealOrder(Fox) - characters.GetCharacterRealOrder(game.SelectCharacterId));
    ASSERT_EQ(game.SelectCharacterId, Fox) << "the swipe did not centre the fox";
    const engine::Texture shot = m_shots.Shot(std::string("character-list-") + GetParam().Name);
    ScreenshotHarness::ExpectTextsFit(Root());
    m_shots.ExpectTextsApart(Root());
    EXPECT_GT(Count(shot, {-170, 566}, {380, 60}, White), 80) << "the kind's name on its ribbon";
    EXPECT_GT(Count(shot, {-170, 474}, {580, 56}, Orange), 60) << "the ability's name";
    EXPECT_GT(Count(shot, {-170, 416}, {580, 50}, Ink), 60) << "what the ability does";
    EXPECT_GT(Count(shot, {-300, 350}, {330, 36}, Gold), 300) << "the ability bar, partly filled";
    EXPECT_GT(Count(shot, {-300, 350}, {330, 36}, Ink), 300) << "the ability bar, partly empty";
    EXPECT_GT(Count(shot, {0, 350}, {236, 44}, Ink), 60) << "the ability's seconds";
    EXPECT_GT(Count(shot, {318, 424}, {280, 150}, Green), 6000) << "the level-up button";
    EXPECT_GT(Count(shot, {330, 392}, {160, 50}, White), 30) << "the level-up price";
    EXPECT_GT(Count(shot, {0, StripY + 22}, {204, 204}, Gold), 400)
        << "the selection frame on the centred fox";
    EXPECT_GT(Count(shot, {0, StripY + 22}, {160, 160}, Colourful), 1500) << "the fox's head in colour";
    EXPECT_GT(Count(shot, {0, StripY - 92}, {150, 52}, White), 40) << "the fox's level under its head";
    EXPECT_GT(Count(shot, {2 * CellWidth, StripY + 22}, {136, 136}, Black), 1500)
        << "the first kind not found, a black shape";

    const int pigeon = characters.GetCharacterRealOrder(Pigeon);
    swipeBy(pigeon - characters.GetCharacterRealOrder(Fox));
    ASSERT_FALSE(characters.IsCharacterTypeUnlock(characters.GetCharacterTypeIdByRealOrderId(pigeon)));
    const engine::Texture unfound = m_shots.Shot(std::string("character-list-unfound-") + GetParam().Name);
    ScreenshotHarness::ExpectTextsFit(Root());
    m_shots.ExpectTextsApart(Root());
    EXPECT_EQ(game.SelectCharacterId, Fox) << "a kind not found yet took the selection";
    EXPECT_GT(Count(unfound, {0, 422}, {900, 70}, Dark), 200) << "the island where it is found";
    EXPECT_LT(Count(unfound, {318, 424}, {280, 150}, Green), 50) << "the detail stays hidden";
    EXPECT_GT(Count(unfound, {0, StripY + 22}, {136, 136}, Black), 1500) << "the centred black shape";
    EXPECT_LT(Count(unfound, {0, StripY + 22}, {204, 204}, Gold), 50) << "no frame on the unfound kind";
    EXPECT_GT(Count(unfound, {-2 * CellWidth, StripY + 22}, {204, 204}, Gold), 400)
        << "the selection frame stays on the fox";
}

INSTANTIATE_TEST_SUITE_P(Languages, CharacterSelectScreenshot, ::testing::ValuesIn(ShotLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
