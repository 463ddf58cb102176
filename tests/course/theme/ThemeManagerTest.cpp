// The theme manager in the booted game, on probe elements that note each island they are
// given: Init builds one element per group in order and applies the run's island to all
// only once the tutorial is finished; a theme change applies one element per call and
// then reports that none is left.
#include "course/theme/ThemeManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "frame/ClassFactory.h"
#include "frame/config/GameGlobalConfig.h"
#include "frame/context/GameContext.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One list shared by all probes, since the manager makes them through the factory and a test never
// holds them directly. It outlives each test, so it has to be cleared between them.
std::vector<std::string>& Applied() {
    static std::vector<std::string> applied;
    return applied;
}

// Inherits the base constructors, so the factory can build it like any other kind.
class ProbeElement final : public ThemeElement {
public:
    using ThemeElement::ThemeElement;
    void UpdateTheme(int newTheme) override { Applied().push_back(Name() + " " + std::to_string(newTheme)); }
};

class ThemeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Applied().clear();
        // Start-up is finished before the probe kinds are registered and the shipped group list is
        // replaced; each test then creates its manager, which builds from both.
        m_game.FinishStartUp();
        for (const char* name : {"probeA", "probeB", "probeC"}) {
            GameContext::Current().Factory().ThemeElements.Register<ProbeElement>(name);
        }
        ThemeConfig& config = GameGlobalConfig::Instance()->GlobalThemeConfig;
        config.ChangeObjectList.clear();
        // No kind is registered for "splash", so it becomes a default element that leaves no note.
        // Four groups therefore give four elements but only three notes, with the silent one at
        // index 2.
        for (const char* name : {"probeA", "probeB", "splash", "probeC"}) {
            config.ChangeObjectList.emplace_back().Name = name;
        }
        SetIsland(ThemeType::ThemePunk);
    }
    void TearDown() override { Applied().clear(); }

    static void SetTutorialFinished(bool finished) {
        DataManager::Instance()->GetGameData()->HasFinishTutorial = finished;
    }
    static void SetIsland(ThemeType island) { RunStateManager::Current().Theme->CurThemeType = island; }

    GameHarness m_game;
};

TEST_F(ThemeManagerTest, InitAppliesTheRunsIslandToEveryGroupOnlyAfterTheTutorial) {
    struct Case {
        bool TutorialFinished;
        std::vector<std::string> Applied;
    };
    // Each case gets a fresh manager. Before the tutorial is finished Init still builds all four
    // elements and counts as done; only the applying is held back, so the list of notes stays
    // empty.
    for (const Case& c : {Case{false, {}}, Case{true, {"probeA 3", "probeB 3", "probeC 3"}}}) {
        Applied().clear();
        SetTutorialFinished(c.TutorialFinished);
        ThemeManager manager;
        manager.Awake();
        manager.Init();
        EXPECT_TRUE(manager.HasInit());
        EXPECT_EQ(Applied(), c.Applied) << "tutorial finished: " << c.TutorialFinished;
        ASSERT_EQ(manager.ElementList().size(), 4u);
        EXPECT_EQ(manager.ElementList()[2]->Name(), "splash");
        EXPECT_NE(dynamic_cast<DefaultThemeElement*>(manager.ElementList()[2].get()), nullptr);
    }
}

TEST_F(ThemeManagerTest, AReplayRebuildsTheListInsteadOfAddingToIt) {
    SetTutorialFinished(true);
    ThemeManager manager;
    manager.Init();
    manager.Reset();
    EXPECT_FALSE(manager.HasInit());
    Applied().clear();
    // The island moves from 3 to 1 between the two Init calls, so the notes also show that Init
    // reads the run's island anew. A list that was added to would hold eight elements.
    SetIsland(ThemeType::ThemeRural);
    manager.Init();
    EXPECT_EQ(manager.ElementList().size(), 4u);
    EXPECT_EQ(Applied(), (std::vector<std::string>{"probeA 1", "probeB 1", "probeC 1"}));
}

TEST_F(ThemeManagerTest, AThemeChangeAppliesOneElementPerCallThenReportsNoneLeft) {
    SetTutorialFinished(true);
    ThemeManager manager;
    manager.Init();
    // Two changes on the same manager show that StartChangeTheme begins again at the first element
    // after an earlier change has run out.
    for (const ThemeType island : {ThemeType::ThemeSnow, ThemeType::ThemeCity}) {
        Applied().clear();
        SetIsland(island);
        manager.StartChangeTheme();
        const std::string suffix = " " + std::to_string(static_cast<int>(island));
        // The third row repeats the second because the default element takes up a call without
        // leaving a note. Four calls thus return true, and the fifth is the first to return false.
        const std::vector<std::vector<std::string>> afterEachCall = {
            {"probeA" + suffix},
            {"probeA" + suffix, "probeB" + suffix},
            {"probeA" + suffix, "probeB" + suffix},
            {"probeA" + suffix, "probeB" + suffix, "probeC" + suffix},
        };
        for (const auto& expected : afterEachCall) {
            EXPECT_TRUE(manager.UpdateTheme());
            EXPECT_EQ(Applied(), expected);
        }
        EXPECT_FALSE(manager.UpdateTheme());
        EXPECT_FALSE(manager.UpdateTheme()) << "stays done until the next change";
        EXPECT_EQ(Applied().size(), 3u);
    }
}

} // namespace
