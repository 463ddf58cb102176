// The party's race played by its animator: the race the drawn winner wins runs on the
// party island until its end event, and the hub's controller then scores the bet or shows
// the result, the race-finished effect coming on only for a score.
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/PartyData.h"
#include "data/RecordData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "support/PartyWorld.h"

#include <gtest/gtest.h>

namespace {

PartyState Stage() {
    return GameContext::Current().Get<EduStateManager>().PartyState;
}

TEST(EduPartyRace, TheRaceRunsToItsEndAndTheControllerScoresIt) {
    enum class Bet { Right, Wrong, None };
    struct Case {
        const char* Name;
        Bet Guess;
        PartyState After;
    };
    const Case cases[] = {
        {"right bet", Bet::Right, PartyState::Score},
        {"wrong bet", Bet::Wrong, PartyState::Score},
        {"no bet", Bet::None, PartyState::Result},
    };
    PartyWorld world;
    world.AddController();
    world.Frame();
    RecordData& records = *DataManager::Instance()->GetRecordData();
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    // Enough frames for the race at any frame rate the world steps at.
    const int frameLimit = 600;
    int type = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        constexpr int WinOrder = 2;
        const std::array<int, 3> ids = PartyWorld::Contestants(type++);
        world.Draw(ids, WinOrder, true);
        ASSERT_FALSE(characters.IsCharacterFinded(ids[WinOrder]));
        GameContext::Current().Get<EduStateManager>().State = EduState::Party;
        world.SetState(PartyState::Guess);
        world.Frame();
        records.SetGlobalCoinNum(10000);
        if (c.Guess == Bet::None) {
            NotificationUtil::ButtonClick("GuessSkipButton");
        } else {
            NotificationUtil::ButtonClickWithState("GuessButton", c.Guess == Bet::Right ? WinOrder : 0);
        }
        ASSERT_EQ(Stage(), PartyState::Run);
        world.Frame();
        EXPECT_TRUE(world.Race().GetCurrentAnimatorStateInfo().IsName("Race2")) << "the winner's race plays";
        int frames = 0;
        for (; frames < frameLimit && Stage() == PartyState::Run; ++frames) {
            world.Frame();
        }
        ASSERT_EQ(Stage(), c.After) << "the race never ended";
        EXPECT_GT(frames, 1) << "the race ends with its clip, not at once";
        world.Frame(2);
        EXPECT_EQ(world.RunEffect()->ActiveSelf(), c.After == PartyState::Score);
        EXPECT_EQ(characters.IsCharacterFinded(ids[WinOrder]), c.Guess == Bet::Right);
        NotificationUtil::ButtonClick("PartyCloseButton");
        ASSERT_EQ(Stage(), PartyState::Closed);
        world.Frame();
        EXPECT_FALSE(world.RunEffect()->ActiveSelf());
    }
}

} // namespace
