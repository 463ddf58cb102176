// The hub's settings switches, service buttons, contact pages, rewarded ads and shares,
// pressed by their buttons on the real hub.
#include "data/DataBalance.h"
#include "data/SettingData.h"
#include "engine/Backend.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Label.h"
#include "frame/CustomTimeManager.h"
#include "frame/GameService.h"
#include "frame/config/ExternalPageConfig.h"
#include "frame/context/GameContext.h"
#include "game/flow/ShippedHub.h"
#include "pools/TextureCache.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateStaticLabel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hubtest {
namespace {

// Presses hub buttons by name and state, then checks the outcome in the settings, the coin count,
// the engine's log or the pages the headless device recorded. Effects made by the handler itself
// are checked straight after the press, while shares and ads need frames stepped first. Payment
// tests set the coins to 10 beforehand, so the final total shows both that a reward came and that
// it came once.
class EduServices : public HubTest {
protected:
    // The cast is to a reference, so a device other than the headless one throws std::bad_cast
    // instead of yielding null.
    const std::vector<std::string>& OpenedPages() {
        return dynamic_cast<engine::HeadlessBackend&>(m_game.Engine().Device()).OpenedUrls();
    }
};

TEST_F(EduServices, TheSettingsSwitchesToggleTheirSetting) {
    SettingData& settings = *Store().GetSettingData();
    const bool music = settings.OpenMusic();
    const bool sound = settings.OpenSound();
    for (const CustomQualityType next : {CustomQualityType::HighQuality, CustomQualityType::LowQuality}) {
        // Start from the opposite quality, so each press has to change the value whatever the
        // setting was before: LowQuality is set first when HighQuality is expected.
        settings.SetQualityType(next == CustomQualityType::HighQuality ? CustomQualityType::LowQuality
                                                                       : CustomQualityType::HighQuality);
        Press("QualityButton");
        EXPECT_EQ(settings.QualityType(), next);
    }
    Press("MusicButton");
    Press("SoundButton");
    EXPECT_EQ(settings.OpenMusic(), !music);
    EXPECT_EQ(settings.OpenSound(), !sound);
}

// The language button keeps the language and has every caption of the screens read its
// text again, shown or not.
TEST_F(EduServices, TheLanguageButtonRetextsEveryCaption) {
    std::vector<AutoCreateStaticLabel*> captions;
    m_game.World().FindObjectsOfType(captions, true);
    std::vector<std::string> texts;
    std::vector<engine::Label*> labels;
    for (const AutoCreateStaticLabel* caption : captions) {
        // Captions without a label are skipped; labels and texts grow together, so one index
        // serves both in the final loop.
        if (caption->AutoCreateUiLabel()) {
            engine::Label& label = caption->AutoCreateUiLabel()->GetLabel();
            labels.push_back(&label);
            texts.push_back(label.Text());
            // The language stays the same, so the old text would match even if nothing were read
            // again; overwriting it makes the comparison mean something.
            label.SetText("stale");
        }
    }
    // With no labels the loop at the end would pass without checking anything.
    ASSERT_FALSE(labels.empty());
    const int language = LocalizationManager::Instance()->GetLanguageType();
    Press("LanguageButton", -1);
    Step();
    EXPECT_EQ(LocalizationManager::Instance()->GetLanguageType(), language);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->Text(), texts[i]) << labels[i]->GetGameObject()->Name();
    }
}

TEST_F(EduServices, TheGameServiceButtonsOnlyLog) {
    Press("GameCenterButton");
    Press("AchievementButton", -1);
    Press("RankButton", -1);
    // No frame is stepped before the log is read, so the handlers have to run within the press.
    EXPECT_TRUE(engine::Log::Contains("GameService ShowView"));
    EXPECT_TRUE(engine::Log::Contains("GameService ShowACView"));
    EXPECT_TRUE(engine::Log::Contains("GameService ShowLBView"));
}

// The contact pages are the configured ones; the shipped configuration names none.
TEST_F(EduServices, TheContactButtonOpensTheConfiguredPageOfItsState) {
    Press("ConnectButton", 0);
    EXPECT_TRUE(OpenedPages().empty()) << "no address is shipped";
    ExternalPageConfig pages;
    pages.ContactPages = {"https://example.com/a", "https://example.com/b", ""};
    GameContext::Current().Emplace<ExternalPageConfig>(pages);
    // State 1 is pressed before 0 to show that the state picks the page: b opens first, then a.
    // States 2, 3 and -1 add nothing to the list.
    for (const int state : {1, 0, 2, 3, -1}) {
        Press("ConnectButton", state);
    }
    EXPECT_EQ(OpenedPages(), (std::vector<std::string>{"https://example.com/b", "https://example.com/a"}));
    EXPECT_EQ(engine::Log::Count("ConnectUs for no contact page"), 2);
}

// A watched gift or welfare ad pays its coins once; the gift's timer starts again.
TEST_F(EduServices, WatchedGiftAndWelfareAdsPayTheirCoins) {
    struct Case {
        const char* Button;
        int State;
        int Coins;
        bool GiftTimer;
    };
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    for (const Case c : {Case{"GifButton", 0, balance.GiftAchieve, true},
                         Case{"WatchAdButton", 1, balance.WelfareAchieve, false}}) {
        SCOPED_TRACE(c.Button);
        SetCoins(10);
        // Zero marks the timer as untouched: the gift ad must move it, the welfare ad must leave
        // it at zero.
        Game().LastShowGiftTime = 0;
        Press(c.Button, c.State);
        // The reward arrives some frames after the press, so wait for the first change from 10, up
        // to 600 frames.
        ASSERT_TRUE(StepUntil([&] { return Coins() != 10; }, 600)) << "the ad never paid";
        // Further frames give a second payment time to show up in the exact total below.
        Step(10);
        EXPECT_EQ(Coins(), 10 + c.Coins);
        EXPECT_EQ(Game().LastShowGiftTime != 0, c.GiftTimer);
    }
}

TEST_F(EduServices, TheShareButtonSharesTheScreenAtTheEndOfTheFrame) {
    SetCoins(10);
    Press("ShareButton");
    // The press only requests the share; the log line may appear only once the frame is stepped.
    EXPECT_FALSE(engine::Log::Contains("ShareImage"));
    Step();
    EXPECT_TRUE(engine::Log::Contains("ShareImage"));
    EXPECT_EQ(Coins(), 10) << "sharing the screen pays nothing";
}

// The poster float is never shown and no poster is loaded: nothing is shared or paid.
TEST_F(EduServices, APosterShareWithoutAPosterSharesNothing) {
    SetCoins(10);
    Press("SharePosterButton", 2);
    EXPECT_TRUE(Game().HasPreSharePoster());
    Step();
    EXPECT_TRUE(engine::Log::Contains("no poster is loaded"));
    EXPECT_FALSE(engine::Log::Contains("ShareImage"));
    EXPECT_FALSE(Game().HasPreSharePoster());
    // The pending share was dropped by the step, so a completion reported now finds nothing to pay
    // for.
    GameService::OnShareImageDone();
    EXPECT_EQ(Coins(), 10);
}

// A loaded poster is shared; its completion pays once, however often it is reported.
TEST_F(EduServices, ACompletedPosterSharePaysOnce) {
    // The poster must be loaded before the press, under the same number the button passes.
    TextureCache::Instance()->InitPosterCache(2);
    SetCoins(10);
    Press("SharePosterButton", 2);
    Step();
    EXPECT_TRUE(engine::Log::Contains("ShareImage"));
    // One step both shares the poster and completes it, so the reward is already in; the report
    // that follows must leave the total unchanged.
    EXPECT_EQ(Coins(), 10 + DataBalance::Instance()->Config.SharePosterAchieve);
    GameService::OnShareImageDone();
    EXPECT_EQ(Coins(), 10 + DataBalance::Instance()->Config.SharePosterAchieve);
    // An unknown poster is refused at the press, whereas poster 2 becomes pending even when it
    // isn't loaded.
    Press("SharePosterButton", 5);
    EXPECT_FALSE(Game().HasPreSharePoster()) << "no poster 5";
}

} // namespace
} // namespace hubtest
