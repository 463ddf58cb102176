// A player's finger on the hub's pop-ups: the settings' switches flip their settings and
// their looks, and music and sound stay as set after a restart while the quality starts low
// again as every start does; the language button has the open screens read their texts; a
// mission's change button takes coins only when they are more than its price. Every press
// is a tap on the button's screen point through the headless device and the UI camera.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/flow/ShippedHub.h"
#include "support/GameHarness.h"
#include "support/Must.h"
#include "support/ScreenTaps.h"
#include "support/TempDir.h"
#include "ui/UiManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Boots a hub on a temporary data directory, opens a pop-up by tapping its button and compares the
// stored settings, missions and coins with the labels and buttons on the screen. A second boot on
// the same directory stands for a restart, which separates what was saved from what lived only in
// memory. Changes are read after at least one stepped frame. The mission test runs on the same
// fixture with coins just around the price.
constexpr const char* SettingButton = "SettingButton";
constexpr const char* MissionButton = "MissionButton";

class HubPopUps : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so a test starts only with an open
    // hub.
    void SetUp() override { Boot(); }

    void Boot() {
        // The old game must be gone before the new one is built. Assigning over it would construct
        // the second first, and both would be alive at once behind the same global instances and
        // data directory.
        m_game.reset();
        GameHarness::Options options = hubtest::HubOptions();
        options.DataDir = m_data.Path();
        m_game = std::make_unique<GameHarness>(std::move(options));
        m_game->FinishStartUp();
        // Stops at the frame the whole hub shows; the limit of 900 frames turns a hub that never
        // opens into a failure instead of an endless loop.
        for (int i = 0; i < 900 && StateManager::Instance()->EduState->State != EduState::Level0; ++i) {
            m_game->Step();
        }
        ASSERT_EQ(StateManager::Instance()->EduState->State, EduState::Level0) << "the hub never opened";
        m_game->Step(60);
    }

    engine::Engine& Engine() { return m_game->Engine(); }
    void Step(int frames = 1) { m_game->Step(frames); }
    static const engine::GameObject& Layer(UiLayerType layer) {
        return *UiManager::Instance()->GetLayer(layer)->GetGameObject();
    }
    // Finds the part anew through the UI manager on each call, so after a second Boot it reads the
    // new game's screen.
    static const engine::GameObject& Part(UiLayerType layer, const char* path) {
        return Must(Layer(layer).FindChild(path), path);
    }
    static const std::string& Text(UiLayerType layer, const char* path) {
        return Must(Part(layer, path).GetComponent<engine::Label>(), path).Text();
    }
    void Open(const char* button, UiLayerType layer) {
        ASSERT_TRUE(TapButtonWhenShown(Engine(), button)) << "no " << button;
        Step(20);
        ASSERT_TRUE(UiManager::Instance()->GetLayer(layer)->IsShow());
    }
    static SettingData& Settings() { return *DataManager::Instance()->GetSettingData(); }

    // Declared before the game, so it is destroyed after it: the directory outlives the game that
    // keeps its data there.
    TempDir m_data;
    std::unique_ptr<GameHarness> m_game;
};

// IsOn is a function because the setting is read both before and after the tap; a stored value
// would not see the flip.
struct Switch {
    const char* Button;
    std::function<bool()> IsOn;
    const char* OnText;
    const char* OffText;
};

TEST_F(HubPopUps, EachSwitchFlipsItsSettingAndLookAndMusicAndSoundKeepAfterARestart) {
    const std::vector<Switch> switches = {
        {"MusicButton", [] { return Settings().OpenMusic(); }, "On", "Off"},
        {"SoundButton", [] { return Settings().OpenSound(); }, "On", "Off"},
        {"QualityButton", [] { return Settings().QualityType() == CustomQualityType::HighQuality; }, "High",
         "Low"},
    };
    Open(SettingButton, UiLayerType::SettingLayer);
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.Button);
        // Read, not assumed, so the same steps serve a switch that starts on and one that starts
        // off.
        const bool was = s.IsOn();
        const std::string label = std::string(s.Button) + "/Label";
        EXPECT_EQ(Text(UiLayerType::SettingLayer, label.c_str()), was ? s.OnText : s.OffText);
        ASSERT_TRUE(TapButtonWhenShown(Engine(), s.Button));
        Step();
        EXPECT_NE(s.IsOn(), was);
        EXPECT_EQ(Text(UiLayerType::SettingLayer, label.c_str()), was ? s.OffText : s.OnText);
    }
    ASSERT_TRUE(TapButtonWhenShown(Engine(), "SettingCloseButton"));
    Step(30);
    EXPECT_FALSE(Layer(UiLayerType::SettingLayer).ActiveSelf());

    Boot();
    // Each switch was tapped once. Music and sound went from on to off and must come back off;
    // quality went from low to high and must come back low, so its value here is not the one last
    // set.
    EXPECT_FALSE(Settings().OpenMusic());
    EXPECT_FALSE(Settings().OpenSound());
    EXPECT_EQ(Settings().QualityType(), CustomQualityType::LowQuality) << "every start begins at low quality";
}

// The language follows the system's for the life of the game; the button has every label
// of every screen read its text again, the open pop-up's and the hub screen's alike.
TEST_F(HubPopUps, TheLanguageButtonHasTheOpenScreensReadTheirTextsAgain) {
    Open(SettingButton, UiLayerType::SettingLayer);
    constexpr const char* Start = "MainKeepShowLayer/BottomBar/MiddleButtonsGroup/StartButton/Label";
    engine::Label& title =
        Must(Part(UiLayerType::SettingLayer, "Title/Text").GetComponent<engine::Label>(), "title");
    engine::Label& start = Must(Part(UiLayerType::MainLayer, Start).GetComponent<engine::Label>(), "start");
    // Copies, since the labels are overwritten next and a reference would change with them.
    const std::string titleText = title.Text();
    const std::string startText = start.Text();
    // The language stays the same, so a label left alone would also show the right text. The mark
    // makes the difference visible: it goes away only if the label is really filled again.
    title.SetText("?");
    start.SetText("?");

    ASSERT_TRUE(TapButtonWhenShown(Engine(), "LanguageButton"));
    Step();

    EXPECT_EQ(title.Text(), titleText);
    EXPECT_EQ(start.Text(), startText);
}

// Enabled and Changes are separate because they part at the exact price: there the button can be
// pressed, yet the press changes nothing.
struct ChangeCase {
    const char* Name;
    int CoinsOverPrice;
    bool Enabled;
    bool Changes;
};

class HubMissionChange : public HubPopUps, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(HubMissionChange, TheChangeButtonTakesCoinsOnlyWhenTheyAreMoreThanThePrice) {
    const ChangeCase& c = GetParam();
    const int price = DataBalance::Instance()->Config.MissionChangePrice;
    // Set before the pop-up opens, so the button's first look already rests on these coins.
    DataManager::Instance()->GetRecordData()->SetGlobalCoinNum(price + c.CoinsOverPrice);
    Open(MissionButton, UiLayerType::MissionLayer);
    const MissionData& missions = *DataManager::Instance()->GetMissionData();
    const int before = missions.GetActivityMissionElementId(0);
    const std::string text = Text(UiLayerType::MissionLayer, "MissionList/MissionItem0/DescribeLabel2");
    const engine::GameObject& button =
        Part(UiLayerType::MissionLayer, "MissionList/MissionItem0/MissionChangeButton");
    EXPECT_EQ(button.GetComponent<engine::Button>()->IsEnabled(), c.Enabled);

    // Taps the first row's own button object, found by its path, and does so in the disabled case
    // too, where the press must have no effect.
    TapButton(Engine(), button);
    Step();

    EXPECT_EQ(missions.GetActivityMissionElementId(0) != before, c.Changes);
    EXPECT_EQ(Text(UiLayerType::MissionLayer, "MissionList/MissionItem0/DescribeLabel2") != text, c.Changes)
        << "the row shows the new mission the next frame";
    // With a price of 100, 101 coins leave 1, while 99 and 100 stay as they were.
    EXPECT_EQ(DataManager::Instance()->GetRecordData()->GlobalCoinNum(),
              c.Changes ? c.CoinsOverPrice : price + c.CoinsOverPrice);
}

// One coin to each side of the price and the price itself, so a comparison that is off by one
// fails a case.
INSTANTIATE_TEST_SUITE_P(Coins, HubMissionChange,
                         ::testing::Values(ChangeCase{"OneBelow", -1, false, false},
                                           ChangeCase{"EqualToThePrice", 0, true, false},
                                           ChangeCase{"OneAbove", 1, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
