// The hub driver's loading, frame by frame, on small hubs written for each case: one island
// or slot per frame, the party island and the first view, then the hub runs; an unfinished
// tutorial builds nothing; a second start message builds nothing more.
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "hub/Edu3DObjectTag.h"
#include "hub/EduCharacterTag.h"
#include "hub/EduManager.h"
#include "support/HubFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the hub holds after one frame.
struct Built {
    int Islands = 0;
    int Slots = 0;
    bool Party = false;
    bool Running = false;
    // The defaulted comparison covers all four fields, so a single EXPECT_EQ checks everything a
    // frame built, and a slot or island that comes one frame early or late fails it.
    bool operator==(const Built&) const = default;
};

// GoogleTest finds this operator through the namespace of Built and prints both values with it
// when a comparison fails. The flags come out as 0 or 1.
std::ostream& operator<<(std::ostream& out, const Built& b) {
    return out << "{islands " << b.Islands << ", slots " << b.Slots << ", party " << b.Party << ", running "
               << b.Running << "}";
}

EduStateManager& HubState() {
    return GameContext::Current().Get<EduStateManager>();
}

// A slot is made when its container has tagged it for the picking.
Built Observe(HubFixture& hub) {
    // Rebuilt from the hub and its world at each call, so nothing is carried from one frame to the
    // next. The search passes true to include hidden objects: the slots of characters not yet
    // found are hidden and still have to be counted.
    Built built;
    built.Islands = static_cast<int>(hub.Hub().Islands().size());
    for (const EduCharacterTag* slot : hub.Engine().GetWorld().FindObjectsOfType<EduCharacterTag>(true)) {
        if (const Edu3DObjectTag* tag = slot->GetGameObject()->GetComponent<Edu3DObjectTag>()) {
            // A slot with no picking tag, or whose tag does not carry its own character id yet,
            // counts as not made.
            built.Slots += tag->Id == slot->CharacterId ? 1 : 0;
        }
    }
    built.Party = hub.Hub().Party() != nullptr;
    built.Running = hub.Hub().NeedUpdate;
    return built;
}

// A returning player (tutorial and hub tutorial done) coming back from a run: loading
// starts when the driver starts.
void ReturningPlayer(HubFixture& hub) {
    // Call this before OpenHub, since these flags decide which way the loading goes. RunStart
    // differs from the LevelPrepare expected at the end, so the change of state can only come from
    // the loading.
    hub.Game().HasFinishTutorial = true;
    hub.Game().HasFinishEduSelectTuturial = true;
    HubState().IsGameFirstIn = false;
    HubState().State = EduState::RunStart;
}

// Frames holds the expected state after each step, and its length is also the number of steps the
// test runs. It must be one for the check, one per island, one per slot, one for the party island
// and one for the end: three islands with five slots give 1 + 3 + 5 + 1 + 1 = 11, no islands give
// 3.
struct LoadingCase {
    const char* Name;
    HubFixture::Islands Islands;
    std::vector<Built> Frames;
};

// Unfound characters: their slots are made hidden.
const LoadingCase LoadingCases[] = {
    {"ThreeNoneTwo",
     {{90, 91, 170}, {}, {171, 250}},
     {{0, 0, false, false},
      {1, 0, false, false},
      {1, 1, false, false},
      {1, 2, false, false},
      {1, 3, false, false},
      {2, 3, false, false},
      {3, 3, false, false},
      {3, 4, false, false},
      {3, 5, false, false},
      {3, 5, true, false},
      {3, 5, true, true}}},
    {"NoIslands", {}, {{0, 0, false, false}, {0, 0, true, false}, {0, 0, true, true}}},
};

class EduManagerLoading : public ::testing::TestWithParam<LoadingCase> {};

// Steps the hub once per expected entry and compares after every step, so the order of the
// building is checked as well as its result. An island's slots are all made before the next island
// appears, and an empty island still takes a frame of its own.
TEST_P(EduManagerLoading, BuildsOneIslandOrSlotPerFrameThenTheFirstView) {
    const LoadingCase& c = GetParam();
    HubFixture hub;
    ReturningPlayer(hub);
    hub.OpenHub(c.Islands);
    for (std::size_t frame = 0; frame < c.Frames.size(); ++frame) {
        hub.Step();
        EXPECT_EQ(Observe(hub), c.Frames[frame]) << "after frame " << frame + 1;
        const bool last = frame + 1 == c.Frames.size();
        // Posts is a running count. Expecting 0 up to the last frame and 1 in it shows that play
        // is announced in the same frame in which the hub starts to run, neither earlier nor
        // twice.
        EXPECT_EQ(hub.Posts(MessageType::EduGamePlay), last ? 1 : 0) << "after frame " << frame + 1;
    }
    EXPECT_EQ(HubState().State, EduState::LevelPrepare);
    EXPECT_TRUE(StateManager::Instance()->FinishLoding);
    for (const std::vector<int>& island : c.Islands) {
        for (const int id : island) {
            EXPECT_FALSE(hub.Slot(id)->ActiveSelf()) << "character " << id << " is not found: its slot hides";
        }
    }
}

// The case's name becomes the suffix of the test's name, so it must be unique in the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Hubs, EduManagerLoading, ::testing::ValuesIn(LoadingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The driver does reach its running state here, but by the short way: after two frames the
// tutorial message has been posted once and the loading counts as finished, with no message to
// play.
TEST(EduManagerLoadingFlow, UnfinishedTutorialBuildsNothingAndSendsThePlayerToItAfterTwoFrames) {
    HubFixture hub;
    hub.Game().HasFinishTutorial = false;
    HubState().IsGameFirstIn = false;
    hub.OpenHub({{90, 91}});
    hub.Step();
    EXPECT_EQ(hub.Posts(MessageType::EduGameTutorial), 0);
    hub.Step();
    EXPECT_EQ(hub.Posts(MessageType::EduGameTutorial), 1);
    EXPECT_EQ(hub.Posts(MessageType::EduGamePlay), 0);
    EXPECT_TRUE(StateManager::Instance()->FinishLoding);
    hub.Step(3);
    EXPECT_EQ(Observe(hub), (Built{0, 0, false, true}))
        << "nothing is built, the hub runs without a party island";
}

// SelectCharacterId and StartThemeId begin at 10 and 1, values the hub tutorial does not use, so
// the 80 and 0 read at the end show that the loading wrote them.
TEST(EduManagerLoadingFlow, FirstEntryWaitsForTheSplashThenStartsTheHubTutorialOnTheFirstCharacter) {
    HubFixture hub;
    hub.Game().HasFinishTutorial = true;
    hub.Game().HasFinishEduSelectTuturial = false;
    hub.Game().SelectCharacterId = 10;
    hub.Game().StartThemeId = 1;
    hub.OpenHub({{90}});
    hub.Step(5);
    // Five frames are exactly what this hub needs to load, 1 + 1 + 1 + 1 + 1, so had the loading
    // begun without the message, the hub would already be built here.
    EXPECT_EQ(Observe(hub), Built{}) << "the first hub entry waits for the splash";
    NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);
    // The check, the island, its slot, the party island and the first view, the end.
    hub.Step(4);
    EXPECT_FALSE(hub.Hub().NeedUpdate);
    hub.Step();
    EXPECT_TRUE(hub.Hub().NeedUpdate);
    EXPECT_EQ(HubState().State, EduState::TutorialLevel0);
    EXPECT_EQ(hub.Game().SelectCharacterId, 80);
    EXPECT_EQ(hub.Game().StartCharacterId, 80);
    EXPECT_EQ(hub.Game().SelectThemeId, 0);
    EXPECT_EQ(hub.Game().StartThemeId, 0);
}

TEST(EduManagerLoadingFlow, ASecondStartMessageDuringOrAfterLoadingBuildsNothingMore) {
    HubFixture hub;
    ReturningPlayer(hub);
    // Overrides what ReturningPlayer set, so that the loading waits for the start message instead
    // of beginning with the driver.
    HubState().IsGameFirstIn = true;
    hub.OpenHub({{90, 91}, {170}});
    hub.Step();
    NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);
    hub.Step(2);
    // This hub loads in 1 + 2 + 3 + 1 + 1 = 8 frames, so after two of them the second message
    // arrives in the middle of the loading. The ten steps that follow are more than the six still
    // needed.
    NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);
    hub.Step(10);
    EXPECT_EQ(Observe(hub), (Built{2, 3, true, true}));
    EXPECT_EQ(hub.Posts(MessageType::EduGamePlay), 1);
    // The third message reaches a hub that already runs. A new loading would show as more islands
    // or slots, or as a second EduGamePlay.
    NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);
    hub.Step(10);
    EXPECT_EQ(Observe(hub), (Built{2, 3, true, true}));
    EXPECT_EQ(hub.Posts(MessageType::EduGamePlay), 1);
}

} // namespace
