// A player's finger on the hub's vending machines: in the start island's view a tap on its
// machine opens the machine's panel, whose buttons level the machine up and collect its store
// (the store bar then slides down a twentieth a frame while its figures read 0 at once); the
// quick vending list in the top bar holds a row per open island, a row shows the frame its
// island opens, and a row's buttons act on the row's island whatever the hub has selected.
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/flow/ShippedHub.h"
#include "support/Allocations.h"
#include "support/HubPlayer.h"
#include "support/Must.h"
#include "support/ScreenTaps.h"
#include "ui/SlidingFill.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Half an hour of ticks: the machines fill part of their stores.
constexpr std::int64_t HalfAnHour = 30LL * 60 * 10'000'000;
constexpr const char* Panel = "VendingMachineLayer/Machine/";
constexpr int City = static_cast<int>(ThemeType::ThemeCity);

GameHarness::Options TwoIslands(int cityLevel) {
    GameHarness::Options options = hubtest::HubOptions();
    options.StoredInts.emplace_back("Theme0Level", cityLevel);
    options.StoredInts.emplace_back("Theme1Level", 1);
    return options;
}

class HubVending : public hubtest::HubTest {
protected:
    explicit HubVending(int cityLevel = 1) : HubTest(TwoIslands(cityLevel)) {}

    void SetUp() override {
        HubTest::SetUp();
        m_game.Clock().Advance(HalfAnHour);
        Step(240);
    }

    static ThemeData& Islands() { return *Store().GetThemeData(); }
    static const engine::GameObject& Part(UiLayerType layer, const std::string& path) {
        return Must(UiManager::Instance()->GetLayer(layer)->GetGameObject()->FindChild(path), path);
    }
    static const std::string& Text(UiLayerType layer, const std::string& path) {
        return Must(Part(layer, path).GetComponent<engine::Label>(), path).Text();
    }
    static float Fill(UiLayerType layer, const std::string& path) {
        return Must(Part(layer, path).GetComponent<engine::Sprite>(), path).FillAmount();
    }
    // From the whole hub: the city framed, then its machine.
    void OpenCityMachine() {
        m_player.TapIsland(City);
        ASSERT_TRUE(m_player.WaitFor(EduState::Level1));
        m_player.TapMachine(City);
        ASSERT_TRUE(m_player.WaitFor(EduState::VendingMachine));
    }

    HubPlayer m_player{m_game};
};

TEST_F(HubVending, TheMachinesPanelLevelsTheMachineUpAndCollectsItsStore) {
    OpenCityMachine();
    const UiLayerType main = UiLayerType::MainLayer;
    EXPECT_EQ(Text(main, std::string(Panel) + "VendingMachineNameLabel"), "Snack Stand");
    EXPECT_EQ(Text(main, std::string(Panel) + "VendingMachineLevelBg/VendingMachineLevelLabel"), "Lv.1");
    const int stored = Islands().GetCurStore(ThemeType::ThemeCity);
    ASSERT_GT(stored, 0) << "half an hour filled the store a little";
    EXPECT_EQ(Text(main, std::string(Panel) + "ThemeStoreProgress/ProgressLabel"),
              "Stored " + std::to_string(stored) + " / " +
                  std::to_string(Islands().GetCurMaxStore(ThemeType::ThemeCity)));
    EXPECT_GT(Fill(main, std::string(Panel) + "ThemeStoreProgress"), 0.0f);

    SetCoins(1'000'000);
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "ThemeLevelUpButton"));
    Step();
    EXPECT_EQ(Islands().GetThemeElementData(ThemeType::ThemeCity).Level, 2);
    EXPECT_EQ(Text(main, std::string(Panel) + "VendingMachineLevelBg/VendingMachineLevelLabel"), "Lv.2");

    const int coins = Coins();
    const int waiting = Islands().GetCurStore(ThemeType::ThemeCity);
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "CollectThemeStoreButton"));
    Step();
    EXPECT_EQ(Coins(), coins + waiting);
    EXPECT_EQ(Text(main, std::string(Panel) + "ThemeStoreProgress/ProgressLabel").rfind("Stored 0 / ", 0), 0u)
        << "the figures read 0 at once: "
        << Text(main, std::string(Panel) + "ThemeStoreProgress/ProgressLabel");
    float last = Fill(main, std::string(Panel) + "ThemeStoreProgress");
    for (int frame = 0; frame < 25; ++frame) {
        Step();
        const float fill = Fill(main, std::string(Panel) + "ThemeStoreProgress");
        EXPECT_LE(last - fill, SlidingFill::MaxStepPerFrame + 1e-6f);
        last = fill;
    }
    EXPECT_EQ(last, 0.0f);
}

TEST_F(HubVending, TheQuickListHoldsARowPerOpenIslandAndARowActsOnItsOwnIsland) {
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "QuickVendingButton"));
    Step(20);
    const UiLayerType quick = UiLayerType::VendingMachineLayer;
    ASSERT_TRUE(Shown(quick));
    const auto rowShown = [&](int island) {
        return Part(quick, "VendingMachineScroll/Grid/Machine" + std::to_string(island)).ActiveSelf();
    };
    EXPECT_TRUE(rowShown(0));
    EXPECT_TRUE(rowShown(1));
    EXPECT_FALSE(rowShown(2));

    Islands().UnlockTheme(ThemeType::ThemeForest);
    Step();
    EXPECT_TRUE(rowShown(2)) << "the row shows the frame its island opens";
    EXPECT_EQ(Text(quick, "VendingMachineScroll/Grid/Machine2/VendingMachineNameLabel").empty(), false);

    Game().SelectThemeId = 0;
    SetCoins(1'000'000);
    const engine::GameObject& farmLevelUp =
        Part(quick, "VendingMachineScroll/Grid/Machine1/QThemeLevelUpButton");
    ASSERT_TRUE(TapButton(m_game.Engine(), farmLevelUp));
    EXPECT_EQ(Islands().GetThemeElementData(ThemeType::ThemeRural).Level, 2) << "the row's island";
    EXPECT_EQ(Islands().GetThemeElementData(ThemeType::ThemeCity).Level, 1) << "not the selected one";
}

// The bars re-text their figures every frame, into the buffers the labels keep.
TEST_F(HubVending, SteadyFramesWithTheMachinePanelOrTheQuickListOpenAllocateNothing) {
    OpenCityMachine();
    Step(30);
    EXPECT_EQ(AllocationsDuring([&] { Step(60); }), 0) << "the machine's panel";
    ASSERT_TRUE(m_player.BackToWholeHub());
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "QuickVendingButton"));
    Step(30);
    EXPECT_EQ(AllocationsDuring([&] { Step(60); }), 0) << "the quick list";
}

class HubVendingAtTheTop : public HubVending {
protected:
    HubVendingAtTheTop() : HubVending(3) {}
};

TEST_F(HubVendingAtTheTop, AMachineAtLevelThreeShowsAFullOutputBarAndTheMaximumLook) {
    OpenCityMachine();
    const UiLayerType main = UiLayerType::MainLayer;
    EXPECT_EQ(Fill(main, std::string(Panel) + "ThemeOutputProgress"), 1.0f);
    EXPECT_TRUE(Part(main, std::string(Panel) + "ThemeLevelUpButton/Max").ActiveSelf());
    EXPECT_FALSE(Part(main, std::string(Panel) + "ThemeLevelUpButton/Price").ActiveSelf());
}

} // namespace
