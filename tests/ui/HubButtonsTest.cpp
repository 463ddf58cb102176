// The hub screen's gift button and left button group: which look each shows for the hub
// view, the ad state and the gift clock, and a player's tap on the gift button through
// the UI camera of the booted game.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PartyData.h"
#include "engine/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Touch.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/context/GameContext.h"
#include "services/AdManager.h"
#include "services/AdStateManager.h"
#include "services/LocalizationManager.h"
#include "support/GameHarness.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/GiftButton.h"
#include "ui/LeftButtonGroup.h"
#include "ui/PartyButton.h"
#include "ui/UiButtonEvent.h"
#include "ui/UiManager.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Lengths of time in the ticks the game clock counts, so cases can be written as sums such as 5 *
// Min + 7 * Sec. They are integers, so dividing a time by one of them drops the fraction.
constexpr std::int64_t Sec = GlobalLongConst::TimeTransParaSec;
constexpr std::int64_t Min = GlobalLongConst::TimeTransParaMin;
constexpr std::int64_t Hour = GlobalLongConst::TimeTransParaHour;

// Boots the game, then builds the buttons by hand as bare objects, without the hub's own layout.
// Each test wraps them in its own GiftButton or LeftButtonGroup and calls Update itself with the
// hub state it wants, so a look changes at a known point in the test.
class HubButtons : public ::testing::Test {
protected:
    // m_game is already built by its member initialiser here. Start-up has to finish before a test
    // body runs, since the helpers go straight to the UI manager's "UI Root" and the game data.
    HubButtons() { m_game.FinishStartUp(); }

    // Creates an object under `parent`, or directly under "UI Root" when none is given. Children
    // are later found by index, so the order of these calls decides which look is child 0 and
    // which is child 1.
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
        if (!parent) {
            parent = UiManager::Instance()->GetGameObject()->FindChild("UI Root");
        }
        return m_game.World().CreateGameObject(name, &parent->GetTransform());
    }

    // The party button as the hub screen carries it: the ready look, then the waiting look
    // whose child 1 counts down hours, minutes and seconds.
    engine::GameObject* PartyButtonObject(engine::GameObject* group) {
        engine::GameObject* button = Object("PartyButton", group);
        Object("Unlocked", button);
        engine::GameObject* locked = Object("Locked", button);
        Object("Icon", locked);
        engine::GameObject* time = Object("Time", locked);
        time->AddComponent<engine::Label>();
        auto* creator = time->AddComponent<AutoCreateDynamicLabel>();
        // There is one more fixed text than there are numbers: "Null" stands before the first
        // number and each unit follows its own. The expected strings begin with the number itself,
        // so "Null" must add no visible text.
        creator->Config.StaticLabelTextKeyArray = {"Null", "Hour", "Minute", "Second"};
        creator->Config.DynamicLabelTextTypeArray = {UiDynamicLabelTextType::intText,
                                                     UiDynamicLabelTextType::intText,
                                                     UiDynamicLabelTextType::intText};
        creator->Config.CacheLength = 3;
        return button;
    }

    // The gift button as the hub screen carries it: child 0 the unlocked look, child 1 the
    // locked look whose child 1 shows minutes and seconds.
    engine::GameObject* GiftObject() {
        engine::GameObject* object = Object("GifButton");
        // Sprite and collider are the same 300 x 300 square, and the object is never moved from
        // its parent's origin, so a touch at canvas point (0, 0) lands on it.
        object->AddComponent<engine::Sprite>()->SetSize({300.0f, 300.0f});
        object->AddComponent<engine::BoxCollider2D>()->SetSize({300.0f, 300.0f});
        object->AddComponent<engine::Button>();
        auto* event = object->AddComponent<UiButtonEvent>();
        event->HasState = true;
        event->StateArgs = 0;
        // "Unlocked" must be created before "Locked": the tests read them as Shown(object, 0) and
        // Shown(object, 1).
        Object("Unlocked", object);
        engine::GameObject* locked = Object("Locked", object);
        Object("Icon", locked);
        engine::GameObject* time = Object("Time", locked);
        // Kept so that a test can read the count-down. The label belongs to its game object; this
        // pointer stays null until GiftObject has run.
        m_countDown = time->AddComponent<engine::Label>();
        auto* creator = time->AddComponent<AutoCreateDynamicLabel>();
        creator->Config.StaticLabelTextKeyArray = {"Null", "Minute", "Second"};
        creator->Config.DynamicLabelTextTypeArray = {UiDynamicLabelTextType::intText,
                                                     UiDynamicLabelTextType::intText};
        creator->Config.CacheLength = 3;
        return object;
    }

    // The next gift comes `left` ticks from now.
    static void GiftIn(std::int64_t left) {
        // The gift is due one full gift interval after LastShowGiftTime, so setting that to now -
        // interval + left puts the due time at now + left. Zero makes the gift due at once and a
        // negative value makes it overdue.
        DataManager::Instance()->GetGameData()->LastShowGiftTime =
            CustomTimeManager::GetCurTime() - DataBalance::Instance()->GetGiftTimeSpace() + left;
    }
    // The count-down text in the current language. Numbers are not padded: Clock(5, 7) is "5", the
    // minute text, "7", the second text.
    static std::string Clock(int minutes, int seconds) {
        const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();
        return std::to_string(minutes) + bank.GetStaticLabelText(UiStaticLabelTextType::Minute) +
               std::to_string(seconds) + bank.GetStaticLabelText(UiStaticLabelTextType::Second);
    }
    static AdStateManager& AdState() { return GameContext::Current().Get<AdStateManager>(); }
    // Reads the child's own active flag, not whether its parents are active, so the look of a
    // hidden button can still be checked. The child must exist.
    static bool Shown(const engine::GameObject* object, std::size_t child) {
        return object->GetTransform().Children()[child]->GetGameObject()->ActiveSelf();
    }

    GameHarness m_game{{.TutorialFinished = true}};
    engine::Label* m_countDown = nullptr;
};

// One GiftButton lives through all the cases, so each row starts from the look the previous row
// left.
TEST_F(HubButtons, GiftButtonShowsInTheWholeHubWithAGiftAdAndCountsDownWhileLocked) {
    engine::GameObject* object = GiftObject();
    const engine::Button* button = object->GetComponent<engine::Button>();
    const engine::PartBinder parts(object, "gift button");
    GiftButton gift(parts);
    parts.Check();
    // Before the first Update the button is hidden, yet already enabled and wearing its unlocked
    // look.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(Shown(object, 0));
    EXPECT_FALSE(Shown(object, 1));

    enum class Ads { Ready, None };
    struct Case {
        const char* Name;
        EduState Hub;
        bool WelfareOpen;
        Ads Ad;
        std::int64_t Left;
        bool Show;
        bool Unlock;
        std::string Text; // the count-down, when locked
    };
    // The order matters. A hidden button is not refreshed, so after the 62-minute row the hidden
    // rows stay locked at Clock(2, 3) even with a gift due, until "back, gift past due" shows it
    // again. In that row 62 minutes 3.5 seconds reads as 2 and 3: whole hours and the half second
    // are dropped.
    const Case cases[] = {
        {"gift ready", EduState::Level0, false, Ads::Ready, 0, true, true, ""},
        {"five minutes to go", EduState::Level0, false, Ads::Ready, 5 * Min + 7 * Sec, true, false,
         Clock(5, 7)},
        {"an hour or more wraps", EduState::Level0, false, Ads::Ready, 62 * Min + 3 * Sec + Sec / 2, true,
         false, Clock(2, 3)},
        {"island view", EduState::Level1, false, Ads::Ready, 0, false, false, Clock(2, 3)},
        {"hidden keeps its last look", EduState::TutorialLevel0, false, Ads::Ready, -Sec, false, false,
         Clock(2, 3)},
        {"welfare offer open", EduState::Level0, true, Ads::Ready, 0, false, false, Clock(2, 3)},
        {"no gift ad", EduState::Level0, false, Ads::None, 0, false, false, Clock(2, 3)},
        {"back, gift past due", EduState::Level0, false, Ads::Ready, -Min, true, true, ""},
        {"last second", EduState::Level0, false, Ads::Ready, Sec, true, false, Clock(0, 1)},
    };
    // The offer, the ad and the gift time are set before Update, which has to see all three. No
    // frame is stepped in between: with exactly one second left, a single tick passing would turn
    // the expected 0:01 into 0:00.
    for (const Case& c : cases) {
        AdState().ShowWelFareLayer = c.WelfareOpen;
        AdManager::Client() = LocalAdClient(c.Ad == Ads::Ready);
        GiftIn(c.Left);
        gift.Update(c.Hub);
        EXPECT_EQ(gift.IsShow(), c.Show) << c.Name;
        EXPECT_EQ(object->ActiveSelf(), c.Show) << c.Name;
        EXPECT_EQ(gift.IsUnlock(), c.Unlock) << c.Name;
        EXPECT_EQ(button->IsEnabled(), c.Unlock) << c.Name;
        EXPECT_EQ(Shown(object, 0), c.Unlock) << c.Name;
        EXPECT_EQ(Shown(object, 1), !c.Unlock) << c.Name;
        // The label is compared only while locked; once unlocked, its parent look is hidden and
        // its text does not matter.
        if (!c.Unlock) {
            EXPECT_EQ(m_countDown->Text(), c.Text) << c.Name;
        }
    }
}

// A finger lifted on the unlocked gift button asks for the gift ad; a locked one is not
// pressable.
TEST_F(HubButtons, ATapOnTheGiftButtonSoundsTheClickAndAsksForTheGiftAd) {
    // Records what the bus delivers, in order, so that comparing whole vectors catches a repeated
    // event as well as a missing one.
    struct Heard {
        std::vector<std::string> Sounds;
        std::vector<int> AdStates;
        void OnSound(AudioChangeEventArgs& e) { Sounds.push_back(e.AudioId); }
        void OnWatchAd(ButtonClickEventArgs& e) { AdStates.push_back(e.State); }
    } heard;
    INotificationCenter& bus = GameContext::Current().Bus();
    const EventHandler sound = EventHandler::Of<MessageType::SoundChange, &Heard::OnSound>(&heard);
    const EventHandler watch = EventHandler::Of<MessageType::WatchAd, &Heard::OnWatchAd>(&heard);
    bus.AddEventHandler(MessageType::SoundChange, sound);
    bus.AddEventHandler(MessageType::WatchAd, watch);
    engine::GameObject* object = GiftObject();
    const engine::PartBinder parts(object, "gift button");
    GiftButton gift(parts);
    parts.Check();
    GiftIn(0);
    // The button starts hidden, so Update has to show it first; the frame after that runs with it
    // active before a finger comes down.
    gift.Update(EduState::Level0);
    m_game.Step();

    // The cast is to a reference, so it throws if the harness runs on another backend, rather than
    // giving a null to queue touches on.
    auto& device = dynamic_cast<engine::HeadlessBackend&>(m_game.Engine().Device());
    const glm::vec2 screen(static_cast<float>(device.ScreenWidth()),
                           static_cast<float>(device.ScreenHeight()));
    const engine::GameObject* uiRoot = UiManager::Instance()->GetGameObject()->FindChild("UI Root");
    const glm::vec2 centre = uiRoot->GetComponent<engine::UiRoot>()->CanvasToScreen({0.0f, 0.0f}, screen);
    // Press and release go into separate frames, with the same finger at the same point, so the
    // input code sees a touch begin and then end.
    const auto tap = [&] {
        device.QueueTouch(0, engine::TouchPhase::Began, centre);
        m_game.Step();
        device.QueueTouch(0, engine::TouchPhase::Ended, centre);
        m_game.Step();
    };
    tap();
    EXPECT_EQ(heard.AdStates, std::vector<int>{static_cast<int>(AdPoint::Gift)});
    EXPECT_EQ(heard.Sounds, std::vector<std::string>{"UIButton"});

    // Moving the gift ten minutes away has no effect on the button until Update locks it. The
    // second tap is identical to the first, so only the lock can account for the counts staying at
    // one.
    GiftIn(10 * Min);
    gift.Update(EduState::Level0);
    ASSERT_FALSE(gift.IsUnlock());
    tap();
    EXPECT_EQ(heard.AdStates.size(), 1u) << "a locked gift asks for nothing";
    EXPECT_EQ(heard.Sounds.size(), 1u);
    // The handlers point at the local `heard`, so they must leave the bus before it goes out of
    // scope.
    bus.RemoveEventHandler(MessageType::SoundChange, sound);
    bus.RemoveEventHandler(MessageType::WatchAd, watch);
}

TEST_F(HubButtons, LeftGroupShowsThePartyButtonOverTheHubAndTheShareButtonOverACharacter) {
    engine::GameObject* group = Object("LeftButtonGroup");
    // The party button is created before the share button, which makes them children 0 and 1 of
    // the group.
    PartyButtonObject(group);
    Object("ShareButton", group);
    const engine::PartBinder parts(group, "left button group");
    LeftButtonGroup left(parts);
    parts.Check();
    using Show = LeftButtonGroup::ShowType;
    EXPECT_EQ(left.Shown(), Show::ShowParty);
    EXPECT_TRUE(Shown(group, 0));
    EXPECT_FALSE(Shown(group, 1));

    struct Case {
        EduState Hub;
        Show Shown;
    };
    // The rows move from share to party and back several times, so both directions of the switch
    // are exercised, and in each row exactly one of the two buttons is active.
    const Case cases[] = {
        {EduState::Level2, Show::ShowShare},         {EduState::VendingMachine, Show::ShowShare},
        {EduState::Level1, Show::ShowParty},         {EduState::Party, Show::ShowParty},
        {EduState::TutorialLevel2, Show::ShowShare}, {EduState::RunStart, Show::ShowShare},
        {EduState::Level0, Show::ShowParty},         {EduState::LevelPrepare, Show::ShowParty},
        {EduState::TutorialLevel1, Show::ShowParty},
    };
    for (const Case& c : cases) {
        left.Update(c.Hub);
        EXPECT_EQ(left.Shown(), c.Shown) << static_cast<int>(c.Hub);
        EXPECT_EQ(Shown(group, 0), c.Shown == Show::ShowParty) << static_cast<int>(c.Hub);
        EXPECT_EQ(Shown(group, 1), c.Shown == Show::ShowShare) << static_cast<int>(c.Hub);
    }
}

TEST_F(HubButtons, PartyButtonCountsDownToTheNextPartyAndLooksReadyOnceItIsDue) {
    engine::GameObject* group = Object("LeftButtonGroup");
    engine::GameObject* button = PartyButtonObject(group);
    const engine::Label* countDown = button->FindChild("Locked/Time")->GetComponent<engine::Label>();
    Object("ShareButton", group);
    const engine::PartBinder parts(group, "left button group");
    LeftButtonGroup left(parts);
    parts.Check();
    // Unlike the gift button, a new party button starts in its waiting look, before any Update.
    EXPECT_FALSE(left.Party().IsReady());
    EXPECT_FALSE(Shown(button, 0));
    EXPECT_TRUE(Shown(button, 1));

    // The third party's count-down is longer than an hour.
    PartyData& party = *DataManager::Instance()->GetPartyData();
    for (int i = 0; i < 3; ++i) {
        DataManager::Instance()->ChangeToNextParty();
    }
    // The clock is only moved forward below, so the count-down must start above the first row's 1
    // h 2 min 3 s for that row to be reachable.
    ASSERT_GT(party.GetPartyLastTime(), Hour + 2 * Min + 3 * Sec);
    const auto clock = [&](int hours, int minutes, int seconds) {
        const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();
        return std::to_string(hours) + bank.GetStaticLabelText(UiStaticLabelTextType::Hour) +
               std::to_string(minutes) + bank.GetStaticLabelText(UiStaticLabelTextType::Minute) +
               std::to_string(seconds) + bank.GetStaticLabelText(UiStaticLabelTextType::Second);
    };
    struct Case {
        std::int64_t Left;
        bool Ready;
        std::string Text; // the count-down shown
    };
    // Time left falls from row to row because the clock advances. 61.5 seconds reads 0, 1, 1 with
    // the half second dropped. One tick left already reads all zeros but is not ready; readiness
    // starts at exactly zero, and an overdue party keeps showing zeros instead of negative
    // numbers.
    const Case cases[] = {
        {Hour + 2 * Min + 3 * Sec, false, clock(1, 2, 3)},
        {61 * Sec + Sec / 2, false, clock(0, 1, 1)},
        {1, false, clock(0, 0, 0)},
        {0, true, clock(0, 0, 0)},
        {-Min, true, clock(0, 0, 0)},
    };
    for (const Case& c : cases) {
        // Advancing by the current remainder less the wanted one leaves exactly c.Left. Going from
        // 61.5 seconds to 1 tick, for example, advances 61.5 seconds less one tick.
        m_game.Clock().Advance(party.GetPartyLastTime() - c.Left);
        ASSERT_EQ(party.GetPartyLastTime(), c.Left);
        left.Update(EduState::Level0);
        EXPECT_EQ(left.Party().IsReady(), c.Ready) << c.Left;
        EXPECT_EQ(Shown(button, 0), c.Ready) << c.Left;
        EXPECT_EQ(Shown(button, 1), !c.Ready) << c.Left;
        EXPECT_EQ(countDown->Text(), c.Text) << c.Left;
    }

    DataManager::Instance()->ChangeToNextParty();
    // Read before Update with the clock standing still, so it is the same remainder the button
    // turns into text.
    const std::int64_t next = party.GetPartyLastTime();
    left.Update(EduState::Level2);
    EXPECT_FALSE(left.Party().IsReady()) << "the next party is counted down, under the share button too";
    EXPECT_TRUE(Shown(button, 1));
    // Minutes and seconds are wrapped at 60 and hours are not: 3723 seconds would give 1 hour, 62
    // % 60 = 2 minutes and 3723 % 60 = 3 seconds.
    EXPECT_EQ(countDown->Text(), clock(static_cast<int>(next / Hour), static_cast<int>(next / Min % 60),
                                       static_cast<int>(next / Sec % 60)));
}

} // namespace
