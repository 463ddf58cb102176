// The UFO's controller in the shipped run scene: the messages of a whole theme change in
// order, the start of a run, a pick-up outside play and game over, read from the bus and
// from the UFO animator's State.

#include "run/ufo/ThemeChangeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/GlobalIntConst.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/bus/NotificationUtil.h"
#include "game/SceneManager.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunGameState.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

using M = MessageType;

// Records the messages of the sequence in the order they are posted.
struct Recorder {
    std::vector<M> Posted;
    int GodBuffs = 0;

    template <M Message>
    void Hit() {
        Posted.push_back(Message);
    }
    void OnBuff(BuffCallBackEventArgs& e) {
        Posted.push_back(M::BuffAdd);
        GodBuffs += e.BuffType == BuffType::GlobalGodBuff ? 1 : 0;
    }
    template <M... Messages>
    void Listen() {
        INotificationCenter* bus = NotificationCenter::GetInstance();
        (bus->AddEventHandler(Messages, EventHandler::Of<&Recorder::Hit<Messages>>(this)), ...);
        bus->AddEventHandler(M::BuffAdd, EventHandler::Of<M::BuffAdd, &Recorder::OnBuff>(this));
    }
    void Clear() {
        Posted.clear();
        GodBuffs = 0;
    }
    bool Has(M message) const { return std::find(Posted.begin(), Posted.end(), message) != Posted.end(); }
};

class ThemeChangeControllerTest : public ::testing::Test {
protected:
    ThemeChangeControllerTest() : m_game({.TutorialFinished = true}) {
        SceneManager::OpenFirstSceneInstead(SceneType::RunScene);
        m_game.FinishStartUp();
        // Ahead of the scene's listeners, so that a message is booked before those it leads to.
        m_recorder.Listen<M::StartChangeTheme, M::ChangeTheme, M::FinishChangeTheme, M::UFOStartChangeTheme,
                          M::UFODown, M::UFOEndChangeTheme, M::ShowUfoLandEffect, M::ShowStartAnimator,
                          M::FinishShowStartAnimator>();
        m_playing = StepToPlay(m_game.Engine());
        m_main = m_game.World().FindObjectOfType<MainManager>();
        m_ufo = m_game.World().FindObjectOfType<ThemeChangeController>();
        m_recorder.Clear();
    }

    void SetUp() override {
        ASSERT_TRUE(m_playing) << "the run plays after its start animation and mission preview";
        ASSERT_NE(m_main, nullptr);
        ASSERT_GT(QueueSize(), 0u);
        ASSERT_NE(m_ufo, nullptr) << "the run scene carries the UFO";
        ASSERT_NE(Animator(), nullptr);
    }

    // Steps until the message is posted (at most ten seconds of frames).
    bool StepUntil(M message) {
        for (int frame = 0; frame < 600 && !m_recorder.Has(message); ++frame) {
            m_game.Step();
        }
        return m_recorder.Has(message);
    }
    engine::Animator* Animator() const { return m_ufo->GetGameObject()->GetComponent<engine::Animator>(); }
    int UfoState() const { return Animator()->GetInteger(GlobalIntConst::State); }
    static RunGameState& Game() { return *RunStateManager::Current().Game; }
    std::size_t QueueSize() const { return m_main->Character->QueueList().size(); }

    // The listeners outlive the game, which may post as it closes.
    Recorder m_recorder;
    GameHarness m_game;
    bool m_playing = false;
    MainManager* m_main = nullptr;
    ThemeChangeController* m_ufo = nullptr;
};

TEST_F(ThemeChangeControllerTest, AWholeChangeTakesTheQueueOutAndBringsItBackWithTheGodBuffTwice) {
    // The pick-up gives the god buff, then asks for the change.
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    NotificationUtil::NoArgsMessage(M::StartChangeTheme);
    EXPECT_EQ(Game().State, RunGameStateType::ThemeChange);
    EXPECT_EQ(QueueSize(), 0u);
    m_game.Step();
    EXPECT_EQ(UfoState(), ThemeChangeController::StateLiftOff);

    ASSERT_TRUE(StepUntil(M::UFODown)) << "the clip's ChangeTheme restyles the world, which ends in 96";
    EXPECT_EQ(UfoState(), ThemeChangeController::StateComeDown);
    ASSERT_TRUE(StepUntil(M::UFOEndChangeTheme)) << "the landing clip calls FinishChangeTheme";
    m_game.Step();

    // The queue's own leaving and return give the god buff as well; the sequence gives it
    // at the pick-up and at the landing, just before the UFO's end.
    std::vector<M> sequence;
    std::copy_if(m_recorder.Posted.begin(), m_recorder.Posted.end(), std::back_inserter(sequence),
                 [](M m) { return m != M::BuffAdd; });
    EXPECT_EQ(sequence,
              (std::vector<M>{M::StartChangeTheme, M::UFOStartChangeTheme, M::ChangeTheme,
                              M::FinishChangeTheme, M::UFODown, M::ShowUfoLandEffect, M::UFOEndChangeTheme}));
    ASSERT_GE(m_recorder.Posted.size(), 2u);
    EXPECT_EQ(m_recorder.Posted.front(), M::BuffAdd);
    EXPECT_EQ(m_recorder.Posted[m_recorder.Posted.size() - 2], M::BuffAdd);
    EXPECT_EQ(m_recorder.Posted.back(), M::UFOEndChangeTheme);
    EXPECT_EQ(m_recorder.GodBuffs,
              static_cast<int>(std::count(m_recorder.Posted.begin(), m_recorder.Posted.end(), M::BuffAdd)));
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    EXPECT_GT(QueueSize(), 0u);
    EXPECT_EQ(UfoState(), ThemeChangeController::StateIdle);
    EXPECT_FALSE(RunStateManager::Current().Item->IsUse(ItemType::Ufo));
}

TEST_F(ThemeChangeControllerTest,
       ARunStartShowsTheLandingAtOnceAndEndsTheStartAnimationAfterATenthOfASecond) {
    Game().State = RunGameStateType::Prepare;
    NotificationUtil::NoArgsMessage(M::ShowStartAnimator);
    EXPECT_EQ(m_recorder.Posted, (std::vector<M>{M::ShowStartAnimator, M::ShowUfoLandEffect}));
    EXPECT_TRUE(m_ufo->IsStartShow());
    m_game.Step();
    EXPECT_FALSE(m_recorder.Has(M::FinishShowStartAnimator)) << "one frame is less than 0.1 s";
    m_game.Step(7);
    // The run flow answers the end by queueing the start runners again; the queue it
    // replaces gets the god buff as it leaves, after the show.
    ASSERT_GE(m_recorder.Posted.size(), 3u);
    EXPECT_EQ(std::vector<M>(m_recorder.Posted.begin(), m_recorder.Posted.begin() + 3),
              (std::vector<M>{M::ShowStartAnimator, M::ShowUfoLandEffect, M::FinishShowStartAnimator}));
    EXPECT_EQ(Game().State, RunGameStateType::Prepare);
    EXPECT_FALSE(m_ufo->IsStartShow());
    EXPECT_EQ(UfoState(), ThemeChangeController::StateIdle);
}

TEST_F(ThemeChangeControllerTest, APickUpOutsidePlayLiftsTheUfoButLeavesTheRunAlone) {
    const std::size_t queue = QueueSize();
    Game().Pause();
    NotificationUtil::NoArgsMessage(M::StartChangeTheme);
    EXPECT_EQ(m_recorder.Posted, (std::vector<M>{M::StartChangeTheme, M::UFOStartChangeTheme}));
    EXPECT_EQ(Game().State, RunGameStateType::Pause);
    EXPECT_EQ(QueueSize(), queue);
    m_game.Step();
    EXPECT_EQ(UfoState(), ThemeChangeController::StateLiftOff);

    m_recorder.Clear();
    m_ufo->FinishChangeTheme();
    EXPECT_EQ(m_recorder.Posted, std::vector<M>{M::UFOEndChangeTheme}) << "nothing to restore";
    EXPECT_EQ(Game().State, RunGameStateType::Pause);
    EXPECT_EQ(QueueSize(), queue);
}

TEST_F(ThemeChangeControllerTest, GameOverPutsTheUfoAtRestWhateverItWasDoing) {
    for (const M during : {M::StartChangeTheme, M::FinishChangeTheme}) {
        NotificationUtil::NoArgsMessage(during);
        m_game.Step();
        ASSERT_NE(UfoState(), ThemeChangeController::StateIdle);
        NotificationUtil::NoArgsMessage(M::GameOver);
        EXPECT_EQ(UfoState(), ThemeChangeController::StateIdle);
    }
}

} // namespace
