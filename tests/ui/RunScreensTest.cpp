// The run's screens on the shipped layouts through the real boot, with the run's states and
// records set by hand: the relive offer by coins and ad and its real-time count-down, the
// tutorial's messages and hint, which panels of the run display show, the ability gauge,
// the base display's coins and metres, and the share pause's character.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Label.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalIntConst.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/config/GameGlobalConfig.h"
#include "frame/context/GameContext.h"
#include "run/state/RunStateManager.h"
#include "services/AdManager.h"
#include "services/LocalizationManager.h"
#include "support/GameHarness.h"
#include "ui/GameAbilityPanel.h"
#include "ui/GameBaseUiLayer.h"
#include "ui/GameMessagePanel.h"
#include "ui/GamePauseButtonPanel.h"
#include "ui/GameRecordPanel.h"
#include "ui/GameUiLayer.h"
#include "ui/ReliveLayer.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Receives the GameReliveSkip message for the fixture. The tests look at how far Count has moved,
// so a skip sent twice fails as surely as one that never comes.
struct Skips {
    int Count = 0;
    void OnSkip() { ++Count; }
};

class RunScreens : public ::testing::Test {
protected:
    // The harness boots the game and finishes its start-up before anything else, as the layer
    // manager and the message bus used below belong to the running game.
    RunScreens() : m_game({.TutorialFinished = true}) {
        m_game.FinishStartUp();
        m_manager = UiManager::Instance();
        // The bus gets the address of m_skips, so the counter is a member of the fixture and not a
        // local of one test.
        GameContext::Current().Bus().AddEventHandler(MessageType::GameReliveSkip,
                                                     EventHandler::Of<&Skips::OnSkip>(&m_skips));
        // The count-down test leaves the time rate at a quarter, so the rate is set back to normal
        // here before each test.
        CustomTimeManager::SetFpsRate(1.0f);
    }

    static RunStateManager& Run() { return RunStateManager::Current(); }
    static RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }
    static GameData& Flags() { return *DataManager::Instance()->GetGameData(); }
    engine::GameObject* Root(UiLayerType type) const { return m_manager->GetLayer(type)->GetGameObject(); }
    // The path runs from the layer's root through its children, parted by slashes. Nothing is
    // checked on the way: the object must exist and carry a Label, or the call goes through a null
    // pointer.
    std::string Text(UiLayerType type, const std::string& path) const {
        return Root(type)->FindChild(path)->GetComponent<engine::Label>()->Text();
    }
    // The cast is unchecked, here and in Relive(): it holds as long as the manager keeps this
    // class under this layer type.
    GameUiLayer& Game() const {
        return *static_cast<GameUiLayer*>(m_manager->GetLayer(UiLayerType::GameLayer));
    }
    ReliveLayer& Relive() const {
        return *static_cast<ReliveLayer*>(m_manager->GetLayer(UiLayerType::ReliveLayer));
    }

    // The run at a point of the tutorial or after it.
    void SetRun(int distance, int kind, AbilityCollectState collect, bool dizzy = false, int listed = 0) {
        // The run must be playing, since the display's panels hide in a paused run.
        Run().Game->Play();
        Records().SetValue(RecordDataType::CurDistance, distance);
        Run().Ability->AbilityType = static_cast<RunLevelStateType>(kind);
        Run().Ability->CurAbilityCollectState = collect;
        Run().Character->SetCharacterDizzyState(dizzy);
        // The queue is only ever filled up, never shortened: with five listed, asking for three
        // leaves five. Cases that need a short queue must therefore come before those that need a
        // long one.
        while (Run().Character->GetCharacterListNum() < listed) {
            Run().Character->ListAddCharacter();
        }
    }

    GameHarness m_game;
    UiManager* m_manager = nullptr;
    Skips m_skips;
};

TEST_F(RunScreens, TheReliveOfferFollowsTheAdAndTheCoins) {
    // The price is read from the balance, so the cases stay right at its edge when the balance
    // changes.
    const int price = DataBalance::Instance()->RelivePrice();
    struct Case {
        const char* Name;
        bool Ad;
        int Coins;
        // The child of the layer that must be active, or null where the layer must refuse to open.
        const char* Shown;
    };
    // The price itself is enough: with a price of 100, 150 and 100 coins both give CoinMore, and
    // 99 gives CoinLess. Without an ad, 100 still gives NoAd, which can be paid by coins, but 99
    // leaves nothing to offer.
    const Case cases[] = {
        {"ad and more coins than the price", true, price + 50, "CoinMore"},
        {"ad and exactly the price", true, price, "CoinMore"},
        {"ad and one coin short", true, price - 1, "CoinLess"},
        {"no ad and enough coins", false, price, "NoAd"},
        {"neither", false, price - 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AdManager::Client() = LocalAdClient(c.Ad);
        Records().SetGlobalCoinNum(c.Coins);
        // The counter runs on through all the cases, so each one compares with its own start.
        const int skipsBefore = m_skips.Count;
        m_manager->ShowLayer(UiLayerType::ReliveLayer);
        EXPECT_EQ(m_skips.Count - skipsBefore, c.Shown ? 0 : 1) << "the skip arrives inside the show request";
        EXPECT_EQ(Relive().IsShow(), c.Shown != nullptr);
        EXPECT_EQ(Root(UiLayerType::ReliveLayer)->ActiveSelf(), c.Shown != nullptr);
        EXPECT_EQ(m_manager->GetLayer(UiLayerType::PopBgLayer)->IsShow(), c.Shown != nullptr)
            << "the dim background stays off for an offer that turned itself away";
        if (c.Shown) {
            // The two other offers must be off as well, since an earlier case may have left one of
            // them on.
            for (const char* offer : {"NoAd", "CoinLess", "CoinMore"}) {
                EXPECT_EQ(Root(UiLayerType::ReliveLayer)->FindChild(offer)->ActiveSelf(),
                          std::string(offer) == c.Shown)
                    << offer;
            }
            // Both price labels are checked whichever offer is active, so the price has to be
            // written to the hidden one too.
            EXPECT_EQ(Text(UiLayerType::ReliveLayer, "CoinMore/CoinReliveButton/PriceLabel"),
                      std::to_string(price));
            EXPECT_EQ(Text(UiLayerType::ReliveLayer, "NoAd/CoinReliveButton/PriceLabel"),
                      std::to_string(price));
        }
        // Half a second of frames lets the hiding settle, so that the next case starts from a
        // closed layer.
        m_manager->HideLayer(UiLayerType::ReliveLayer);
        m_game.Step(30);
    }
}

TEST_F(RunScreens, TheReliveCountDownRunsOnRealTimeAndSkipsTheFrameAfterZero) {
    AdManager::Client() = LocalAdClient(true);
    // At a quarter of the rate, five seconds of game time would take 1200 frames. The loop below
    // gives up after 400, so a count-down on game time would fail here.
    CustomTimeManager::SetFpsRate(0.25f);
    m_manager->ShowLayer(UiLayerType::ReliveLayer);
    ASSERT_TRUE(Relive().IsShow());
    EXPECT_EQ(Text(UiLayerType::ReliveLayer, "CountdownLabel"), "5");
    int zeroFrame = -1;
    int skipFrame = -1;
    for (int frame = 1; frame <= 400 && skipFrame < 0; ++frame) {
        m_game.Step();
        const float left = Relive().QuickScoreLastTime();
        const std::string shown = Text(UiLayerType::ReliveLayer, "CountdownLabel");
        // Up to frame 59 more than four seconds are left, and the label rounds up to 5. Frame 60
        // lies on the edge, where float rounding may give 4 or 5, so it is left out.
        if (frame < 60) {
            EXPECT_EQ(shown, "5") << "frame " << frame;
        }
        // The label stays at 1 down to the end, also on the frame where the time left is exactly
        // zero; a 0 is never shown.
        if (left < 1.0f && m_skips.Count == 0) {
            EXPECT_EQ(shown, "1") << "frame " << frame;
        }
        // The exact comparison works only if the count-down is held at zero and does not run below
        // it.
        if (left == 0.0f && zeroFrame < 0) {
            zeroFrame = frame;
        }
        if (m_skips.Count > 0) {
            skipFrame = frame;
        }
    }
    // Five seconds at 60 frames a second are 300 frames; summing the float steps may move the end
    // by one.
    EXPECT_NEAR(zeroFrame, 300, 1) << "five seconds of real time, whatever the time rate";
    EXPECT_EQ(skipFrame, zeroFrame + 1);
}

TEST_F(RunScreens, TutorialMessagesFollowTheDistanceAndTheAbility) {
    struct Case {
        const char* Name;
        bool Finished;
        int Distance;
        // Cast to RunLevelStateType by SetRun; the cases with a ready shot and the chase use 1,
        // the others 0.
        int Kind;
        AbilityCollectState Collect;
        bool Dizzy;
        int Listed;
        int Message;
        int Hint;
        bool MessageShown;
    };
    using enum AbilityCollectState;
    // In order: each case starts from the message the one before left.
    const Case cases[] = {
        {"the first metres", false, 19, 0, Collect, false, 0, 0, 1, true},
        {"twenty metres", false, 20, 0, Collect, false, 0, 10, 1, true},
        {"the cage", false, 55, 0, Collect, false, 0, 3, 1, true},
        {"a ready shot just before the chase", false, 85, 1, Ready, false, 0, 3, 0, false},
        {"a ready shot in the chase", false, 86, 1, Ready, false, 0, 2, 2, true},
        {"the runaway is dizzy", false, 90, 1, Collect, true, 0, 5, 1, true},
        {"the chase goes on", false, 90, 1, Collect, false, 0, 4, 1, true},
        {"a ready ability", false, 70, 0, Ready, false, 0, 1, 2, true},
        {"after the tutorial, five in the queue", true, 300, 0, Collect, false, 5, 11, 0, true},
    };
    m_manager->ShowLayer(UiLayerType::GameLayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Flags().HasFinishTutorial = c.Finished;
        SetRun(c.Distance, c.Kind, c.Collect, c.Dizzy, c.Listed);
        m_game.Step(2);
        // A hidden panel keeps its last message: with a ready shot at 85 m the index is still the
        // cage's 3, and one metre on it becomes 2.
        EXPECT_EQ(Game().MessagePanel().CurMessageIndex(), c.Message);
        EXPECT_EQ(Game().MessagePanel().IsShow(), c.MessageShown);
        EXPECT_EQ(Game().HintAnimator()->GetInteger(GlobalIntConst::State), c.Hint);
        EXPECT_EQ(Text(UiLayerType::GameLayer, "GameMessagePanel/MessageBubble/MessageText"),
                  LocalizationManager::Instance()->CurTextBank().GetTutorialMessage(c.Message));
    }
}

TEST_F(RunScreens, ThePanelsOfTheRunDisplayShowWhileTheRunPlays) {
    struct Case {
        const char* Name;
        bool Play;
        bool CanRecord;
        bool Finished;
        bool Record;
    };
    // The record panel needs all three conditions. Against the second case, each of the others
    // turns off just one of them.
    const Case cases[] = {
        {"paused", false, true, true, false},
        {"playing, recording allowed", true, true, true, true},
        {"playing, recording not allowed", true, false, true, false},
        {"playing the tutorial", true, true, false, false},
    };
    m_manager->ShowLayer(UiLayerType::GameLayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Play) {
            Run().Game->Play();
        } else {
            Run().Game->Pause();
        }
        Run().Game->CanRecord = c.CanRecord;
        Flags().HasFinishTutorial = c.Finished;
        m_game.Step();
        EXPECT_EQ(Game().PauseButtonPanel().IsShow(), c.Play);
        EXPECT_EQ(Game().AbilityPanel().IsShow(), c.Play);
        EXPECT_EQ(Game().RecordPanel().IsShow(), c.Record);
        EXPECT_EQ(Root(UiLayerType::GameLayer)->FindChild("GamePauseButtonPanel")->ActiveSelf(), c.Play);
    }
    // The last case left the tutorial unfinished, so the record panel itself is hidden here.
    // ActiveSelf tells each child's own state, which still has to follow the recording.
    Run().Game->IsRecord = true;
    m_game.Step();
    EXPECT_FALSE(Root(UiLayerType::GameLayer)->FindChild("GameRecordPanel/RecordButton")->ActiveSelf());
    EXPECT_TRUE(Root(UiLayerType::GameLayer)->FindChild("GameRecordPanel/RecordTipEn")->ActiveSelf());
    EXPECT_FALSE(Root(UiLayerType::GameLayer)->FindChild("GameRecordPanel/RecordTipCn")->ActiveSelf());

    // No frame is stepped after this, so hiding the layer must close its panels within the call.
    m_manager->HideLayer(UiLayerType::GameLayer);
    EXPECT_FALSE(Root(UiLayerType::GameLayer)->ActiveSelf());
    EXPECT_FALSE(Game().PauseButtonPanel().IsShow());
    EXPECT_FALSE(Game().MessagePanel().IsShow());
}

TEST_F(RunScreens, TheGaugeAimsAtTheCollectedShareAndMovesAtItsSpeeds) {
    // A reference into the shared configuration: the writes below change what the gauge reads.
    int& need = GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig.BuffReadyNeedSkillNumber;
    const int shippedNeed = need;
    // With a need of 1 a whole division would give the right share too. From 2 on it gives 0, so
    // the check below can tell them apart.
    ASSERT_GE(shippedNeed, 2);
    m_manager->ShowLayer(UiLayerType::GameLayer);
    GameAbilityPanel& gauge = Game().AbilityPanel();
    SetRun(200, 0, AbilityCollectState::Collect);
    Records().SetValue(RecordDataType::CurCollectSkillElement, 1);
    m_game.Step();
    EXPECT_FLOAT_EQ(gauge.TargetFill(), 1.0f / static_cast<float>(shippedNeed))
        << "a share, not a whole division";
    const float afterOne = gauge.FillAmount();
    // One frame fills a sixtieth of AddSpeed from empty, or stops at the target if that is nearer.
    EXPECT_NEAR(afterOne, std::min(GameAbilityPanel::AddSpeed / 60.0f, gauge.TargetFill()), 1e-4f);
    m_game.Step(120);
    EXPECT_FLOAT_EQ(gauge.FillAmount(), gauge.TargetFill()) << "stops on the target";

    need = 0;
    m_game.Step();
    EXPECT_FLOAT_EQ(gauge.TargetFill(), 1.0f) << "a need of nothing is a full gauge";
    // Put back at once, because the configuration is shared; the check above is an EXPECT, so a
    // failure there still reaches this line.
    need = shippedNeed;

    Run().Ability->CurAbilityCollectState = AbilityCollectState::Ready;
    m_game.Step(120);
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 1.0f);
    EXPECT_TRUE(gauge.IsGaugeShown());
    Run().Ability->CurAbilityCollectState = AbilityCollectState::Keep;
    // While the ability runs, the target is the rate that is left, so the gauge sinks from 1
    // towards 0.2.
    Run().Record->BuffStateRate = 0.2f;
    // Twelve frames are 0.2 seconds, short enough to catch the gauge still on its way down and
    // measure its speed.
    m_game.Step(12);
    EXPECT_NEAR(gauge.FillAmount(), 1.0f - GameAbilityPanel::MinusSpeed * 12.0f / 60.0f, 1e-3f);
    m_game.Step(30);
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 0.2f) << "never passes the target";
    EXPECT_TRUE(gauge.IsGaugeShown()) << "a running ability keeps its gauge";
    const glm::vec3 beside =
        Root(UiLayerType::GameLayer)->FindChild("GameAbilityPanel/Ability")->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(beside.x, -540.0f + GameAbilityPanel::HeadOffsetX) << "beside the head (here the corner)";

    // A pause hides the gauge even while an ability runs, by moving it to HiddenX.
    Run().Game->Pause();
    m_game.Step();
    EXPECT_FALSE(gauge.IsGaugeShown());
    EXPECT_FLOAT_EQ(
        Root(UiLayerType::GameLayer)->FindChild("GameAbilityPanel/Ability")->GetTransform().LocalPosition().x,
        GameAbilityPanel::HiddenX);
}

TEST_F(RunScreens, TheShootingGaugeIsFullOnlyWhenReady) {
    m_manager->ShowLayer(UiLayerType::GameLayer);
    GameAbilityPanel& gauge = Game().AbilityPanel();
    // Kind 1 has no partial fill: the gauge stays empty and hidden while collecting, then jumps to
    // full in one frame where the other kind would climb at AddSpeed.
    SetRun(100, 1, AbilityCollectState::Collect);
    m_game.Step();
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 0.0f);
    EXPECT_FALSE(gauge.IsGaugeShown());
    Run().Ability->CurAbilityCollectState = AbilityCollectState::Ready;
    m_game.Step();
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 1.0f) << "at once";
    EXPECT_TRUE(gauge.IsGaugeShown());
}

TEST_F(RunScreens, TheBaseDisplayStartsAtTheCoinsAndCountsTheMetres) {
    Records().SetGlobalCoinNum(1234);
    // Set before the layer opens, yet the display starts at 0 metres and takes up the 77 with its
    // first frame. The coins, in contrast, are there as soon as it opens.
    Records().SetValue(RecordDataType::CurDistance, 77);
    m_manager->ShowLayer(UiLayerType::GameBaseLayer);
    EXPECT_EQ(Text(UiLayerType::GameBaseLayer, "CoinLabel"), "1234") << "the coins at once";
    EXPECT_EQ(Text(UiLayerType::GameBaseLayer, "DistanceLabel"),
              "0" + LocalizationManager::Instance()->CurTextBank().GetStaticLabelText(
                        UiStaticLabelTextType::Meter));
    Records().SetGlobalCoinNum(1334);
    m_game.Step();
    EXPECT_EQ(Text(UiLayerType::GameBaseLayer, "DistanceLabel"),
              "77" + LocalizationManager::Instance()->CurTextBank().GetStaticLabelText(
                         UiStaticLabelTextType::Meter));
    const auto& base = *static_cast<GameBaseUiLayer*>(m_manager->GetLayer(UiLayerType::GameBaseLayer));
    // After one frame the number must lie strictly between the old and the new coins, which rules
    // out both a jump and a standstill; a second later it has arrived.
    EXPECT_GT(base.CoinLabel().CurNumber(), 1234);
    EXPECT_LT(base.CoinLabel().CurNumber(), 1334) << "the coins roll up";
    m_game.Step(60);
    EXPECT_EQ(Text(UiLayerType::GameBaseLayer, "CoinLabel"), "1334");
}

TEST_F(RunScreens, TheSharePauseShowsTheCaughtCharacterAndTheReward) {
    const int id = DataBalance::Instance()->Config.FirstFindCharacter;
    // The id must be set before the layer is shown: the poster is filled in as it opens, and no
    // frame is stepped before its texts are read.
    Run().Game->LastNewCharacterId = id;
    m_manager->ShowLayer(UiLayerType::SharePauseLayer);
    const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();
    EXPECT_EQ(Text(UiLayerType::SharePauseLayer, "Poster/NameLabel"), bank.GetCharacterName(id));
    EXPECT_EQ(Text(UiLayerType::SharePauseLayer, "Poster/DescribeLabel"), bank.GetCharacterDescribe(id));
    EXPECT_EQ(Text(UiLayerType::SharePauseLayer, "Poster/ShareReward/RewardLabel"),
              std::to_string(DataBalance::Instance()->Config.ShareCharacterAchieve));
}

} // namespace
