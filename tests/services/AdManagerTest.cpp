// The ad bridge: every rewarded request ends in one result, dispatched to the message of
// its point, with the analytics events of the point, and the ad flag down after each end.
#include "services/AdManager.h"

#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"
#include "frame/bus/NotificationCenter.h"
#include "services/AnalyticsManager.h"
#include "support/BareGame.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Follows a rewarded request from WatchAd through the ad client to its end, which comes from Tick
// running the count-down out or from OnAdFinish reporting a result. The outcome is read in two
// places: the bus, where Recorder keeps the order of the messages listed here, and the engine log,
// where analytics events appear as lines. AdDispatch runs the same steps for every case, with the
// client chosen first, then the log cleared and the recorder attached before any request. Two
// plain tests cover the ad played without a point and the format of a death event.
constexpr std::array<MessageType, 12> AdMessages = {
    MessageType::GetGiftSuccess,
    MessageType::GetGiftFail,
    MessageType::GetWelfareSuccess,
    MessageType::GetWelfareFail,
    MessageType::EduWatchSpecialAdSuccess,
    MessageType::EduWatchSpecialAdFail,
    MessageType::WatchAdReliveSuccess,
    MessageType::WatchAdReliveFail,
    MessageType::WatchScoreTwiceCoinAdSuccess,
    MessageType::WatchScoreTwiceCoinAdFail,
    MessageType::WatchSpecialBoxAdSuccess,
    MessageType::WatchSpecialBoxAdFail,
};

// Keeps the ad result messages in the order they were posted.
class Recorder {
public:
    // Handle takes no argument and cannot tell which message called it, so every message gets a
    // slot of its own that remembers it.
    explicit Recorder(INotificationCenter& bus) {
        for (std::size_t i = 0; i < AdMessages.size(); ++i) {
            m_slots[i] = {this, AdMessages[i]};
            // The bus is handed the slot's address, so the recorder must stay where it is while
            // messages can still be posted.
            bus.AddEventHandler(AdMessages[i], EventHandler::Of<&Slot::Handle>(&m_slots[i]));
        }
    }
    std::vector<MessageType> Posted;

private:
    struct Slot {
        Recorder* Owner = nullptr;
        MessageType Message{};
        void Handle() { Owner->Posted.push_back(Message); }
    };
    // Sized from the message list, so an entry added there gets its slot without a change here.
    std::array<Slot, AdMessages.size()> m_slots{};
};

// NotReady and TurnedOff both leave no ad to show but get there differently: through the client's
// constructor argument, or through the environment variable.
enum class Ads { On, NotReady, TurnedOff };
// How the ad on screen ends: its count-down runs out, or the network reports a result.
enum class End { CountDown, Failed, Skipped, Nothing };

// One row of the dispatch test. Posted is compared as a whole, so it fixes the order and number of
// the ad messages, and an empty list means that none may come.
struct AdCase {
    const char* Name;
    Ads Setting;
    std::vector<AdPoint> Requests;
    End Ending;
    std::vector<MessageType> Posted;
    std::vector<std::string> Events;   // analytics events logged
    std::vector<std::string> NoEvents; // analytics events not logged
    friend void PrintTo(const AdCase& c, std::ostream* os) { *os << c.Name; }
};

class AdDispatch : public ::testing::TestWithParam<AdCase> {
protected:
    // The variable belongs to the whole process; left set, it would reach the tests that run after
    // this one. Unsetting it does no harm in cases that never set it.
    void TearDown() override { unsetenv("TAGALONG_ADS"); }
    BareGame Game;
};

TEST_P(AdDispatch, EachRequestEndsOnceWithTheFlagDown) {
    const AdCase& c = GetParam();
    if (c.Setting == Ads::NotReady) {
        AdManager::Client() = LocalAdClient(false);
    } else if (c.Setting == Ads::TurnedOff) {
        // Set before the new client is built, so that the client finds the variable already in
        // place.
        setenv("TAGALONG_ADS", "off", 1);
        AdManager::Client() = LocalAdClient();
    }
    // Confirms the setting took effect before anything is requested; otherwise a refusal below
    // might have another cause.
    EXPECT_EQ(AdManager::HasCacheAd(AdPoint::Gift), c.Setting == Ads::On);
    // The event checks expect exact counts, so lines logged during set-up must be gone before the
    // first request.
    engine::Log::Clear();
    Recorder recorder(Game.Bus());

    for (const AdPoint point : c.Requests) {
        // Requests follow one another with no time in between, so a second one arrives while the
        // first ad is still showing. The first then ends as a failure: Gift followed by Resurgence
        // posts GetGiftFail, and the count-down pays out Resurgence alone.
        AdManager::WatchAd(point);
    }
    // Without an ad the flag must already be down here, as no count-down will come to lower it.
    EXPECT_EQ(AdManager::PlayAd(), c.Setting == Ads::On);
    // The tag table is indexed by the numeric value of the point, so the two must keep the same
    // order. The last request decides the tag, even when no ad could be shown.
    EXPECT_EQ(AdManager::AdTag(), GlobalStringConst::AdTags[static_cast<std::size_t>(c.Requests.back())]);
    switch (c.Ending) {
    case End::CountDown:
        // Split in two halves to check both sides: the ad is still up after the first and ends
        // with the second.
        AdManager::Tick(LocalAdClient::ShowSeconds / 2.0f);
        EXPECT_TRUE(AdManager::PlayAd()) << "the count-down is not over yet";
        AdManager::Tick(LocalAdClient::ShowSeconds / 2.0f);
        break;
    case End::Failed:
        // Reported with no time passed, so the count-down is still running when the result
        // arrives.
        AdManager::OnAdFinish(LocalAdClient::RewardedPlacement, AdShowResult::Failed);
        break;
    case End::Skipped:
        AdManager::OnAdFinish(LocalAdClient::RewardedPlacement, AdShowResult::Skipped);
        break;
    case End::Nothing:
        break;
    }
    // A full show time more must change nothing. If a reported result left the count-down running,
    // DoubleupSkipped would post its failure and then a success as well.
    AdManager::Tick(LocalAdClient::ShowSeconds);

    EXPECT_FALSE(AdManager::PlayAd());
    EXPECT_EQ(recorder.Posted, c.Posted);
    for (const std::string& event : c.Events) {
        // Exactly one line: a missing event and one logged twice both fail.
        EXPECT_EQ(engine::Log::Count("Analytics event " + event), 1u) << event;
    }
    // These are matched without the "Analytics event" prefix, so a row can list that prefix itself
    // to demand that no event was logged at all.
    for (const std::string& event : c.NoEvents) {
        EXPECT_EQ(engine::Log::Count(event), 0u) << event;
    }
}

using M = MessageType;
// A finished ad logs its click and its watch event, while a failed, skipped or refused one logs
// the click alone. Messages and events are independent: SpecialBoxCopy logs under the start menu's
// names but posts nothing, and the StartMenu point does neither.
INSTANTIATE_TEST_SUITE_P(Results, AdDispatch,
                         ::testing::Values(AdCase{"GiftFinished",
                                                  Ads::On,
                                                  {AdPoint::Gift},
                                                  End::CountDown,
                                                  {M::GetGiftSuccess},
                                                  {"click_homepagegift", "watch_ad_homepagegift"},
                                                  {}},
                                           AdCase{"WelfareFinished",
                                                  Ads::On,
                                                  {AdPoint::Welfare},
                                                  End::CountDown,
                                                  {M::GetWelfareSuccess},
                                                  {"click_welfare", "watch_ad_welfare"},
                                                  {}},
                                           AdCase{"SponsorFinished",
                                                  Ads::On,
                                                  {AdPoint::Sponsor},
                                                  End::CountDown,
                                                  {M::EduWatchSpecialAdSuccess},
                                                  {"click_sponsor", "watch_ad_sponsor"},
                                                  {}},
                                           AdCase{"DoubleupFinished",
                                                  Ads::On,
                                                  {AdPoint::Doubleup},
                                                  End::CountDown,
                                                  {M::WatchScoreTwiceCoinAdSuccess},
                                                  {"click_doubleup", "watch_ad_doubleup"},
                                                  {}},
                                           AdCase{"SpecialBoxFinished",
                                                  Ads::On,
                                                  {AdPoint::SpecialBox},
                                                  End::CountDown,
                                                  {M::WatchSpecialBoxAdSuccess},
                                                  {"click_specialbox", "watch_ad_specialbox"},
                                                  {}},
                                           AdCase{"ReliveFailed",
                                                  Ads::On,
                                                  {AdPoint::Resurgence},
                                                  End::Failed,
                                                  {M::WatchAdReliveFail},
                                                  {"click_resurgence"},
                                                  {"watch_ad_resurgence"}},
                                           AdCase{"DoubleupSkipped",
                                                  Ads::On,
                                                  {AdPoint::Doubleup},
                                                  End::Skipped,
                                                  {M::WatchScoreTwiceCoinAdFail},
                                                  {"click_doubleup"},
                                                  {"watch_ad_doubleup"}},
                                           AdCase{"SpecialBoxCopyLogsTheStartMenuEventsOnly",
                                                  Ads::On,
                                                  {AdPoint::SpecialBoxCopy},
                                                  End::CountDown,
                                                  {},
                                                  {"click_startmenu", "watch_ad_startmenu"},
                                                  {}},
                                           AdCase{"ResurgenceCopyPostsAndLogsNothing",
                                                  Ads::On,
                                                  {AdPoint::ResurgenceCopy},
                                                  End::CountDown,
                                                  {},
                                                  {},
                                                  {"Analytics event"}},
                                           AdCase{"StartMenuTagHasNoRewardAndFails",
                                                  Ads::On,
                                                  {AdPoint::StartMenu},
                                                  End::CountDown,
                                                  {},
                                                  {},
                                                  {"Analytics event"}},
                                           AdCase{"TwoRequestsBeforeTheFirstEnds",
                                                  Ads::On,
                                                  {AdPoint::Gift, AdPoint::Resurgence},
                                                  End::CountDown,
                                                  {M::GetGiftFail, M::WatchAdReliveSuccess},
                                                  {"watch_ad_resurgence"},
                                                  {"watch_ad_homepagegift"}},
                                           AdCase{"NotReady",
                                                  Ads::NotReady,
                                                  {AdPoint::Resurgence},
                                                  End::Nothing,
                                                  {M::WatchAdReliveFail},
                                                  {"click_resurgence"},
                                                  {"watch_ad_resurgence"}},
                                           AdCase{"TurnedOff",
                                                  Ads::TurnedOff,
                                                  {AdPoint::Gift},
                                                  End::Nothing,
                                                  {M::GetGiftFail},
                                                  {"click_homepagegift"},
                                                  {"watch_ad_homepagegift"}}),
                         [](const ::testing::TestParamInfo<AdCase>& info) {
                             return std::string(info.param.Name);
                         });

// This ad is asked for without a point, so there is no message to dispatch its result to; the flag
// is the only sign of it.
TEST(AdManagerPlain, TheStartMenuAdPlaysWithoutMessageAndOnlyWhenReady) {
    BareGame game;
    Recorder recorder(game.Bus());
    AdManager::PlayHZIncentivizedAd();
    EXPECT_TRUE(AdManager::PlayAd());
    // Ends the first ad completely, so the second half starts with the flag down.
    AdManager::Tick(LocalAdClient::ShowSeconds);
    EXPECT_FALSE(AdManager::PlayAd());

    // Swapped after the first ad is over, so the same call is now tried with nothing to show.
    AdManager::Client() = LocalAdClient(false);
    EXPECT_FALSE(AdManager::HasCacheAd());
    AdManager::PlayHZIncentivizedAd();
    EXPECT_FALSE(AdManager::PlayAd());
    // The recorder has listened since before the first ad, so this covers both halves: neither the
    // finished ad nor the refused one posts. WatchAd differs here, as its refusal posts the
    // point's failure.
    EXPECT_TRUE(recorder.Posted.empty());
}

// Needs no game: the event is written straight to the log, which is cleared first because earlier
// tests may have left lines in it.
TEST(AnalyticsEvents, ACharacterDeathNamesTheCharacterAndTheReason) {
    engine::Log::Clear();
    AnalyticsManager::SendCharactorDeadEvent("007", "DropSea");
    // The line holds the event name, then key=value pairs in a fixed order. The spelling
    // "charactor" is part of the logged text and has to match as it stands.
    EXPECT_EQ(engine::Log::Count("Analytics event charactor_dead charactor_id=007 dead_reason=DropSea"), 1u);
    // Stops the test here on an empty log, since calling back() on an empty container is
    // undefined.
    ASSERT_FALSE(engine::Log::Lines().empty());
    EXPECT_EQ(engine::Log::Lines().back().Level, engine::LogLevel::Debug);
}

} // namespace
