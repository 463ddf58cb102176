// The hub camera on a small hub written for the test: what the rig looks at, from how far
// and how steeply, in every hub view and party stage; the whole-hub pivot starting on the
// selected island and re-centred on the start island each time the whole hub shows again.
#include "hub/EduCameraManager.h"

#include "data/CharacterData.h"
#include "data/CharacterElementData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "hub/EduConfig.h"
#include "hub/EduManager.h"
#include "support/HubFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

// Both characters are placed on island 0, but the constructor marks just the first as found. The
// second serves the case of a selected character that has no slot to look at.
constexpr int Found = 90;
constexpr int NotFound = 170;

std::string Text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

EduStateManager& HubState() {
    return GameContext::Current().Get<EduStateManager>();
}

class EduCameraManagerTest : public ::testing::Test {
protected:
    // Sets the player's data and the hub's state before any test opens the hub. Selected island 2
    // and start island 1 differ on purpose: a camera that takes one for the other ends up at a
    // visibly different place.
    EduCameraManagerTest() {
        GameData& game = m_hub.Game();
        game.HasFinishTutorial = true;
        game.HasFinishEduSelectTuturial = true;
        game.SelectThemeId = 2;
        game.StartThemeId = 1;
        game.SelectCharacterId = Found;
        HubState().IsGameFirstIn = false;
        HubState().State = EduState::RunStart;
        HubState().PartyState = PartyState::Closed;
        DataManager::Instance()->GetCharacterData()->GetCharacterElementData(Found).Finded = true;
    }

    // Opens three islands, with both characters on the first, and runs 8 frames. NeedUpdate must
    // be true by then, since the tests that follow change the state and expect the camera to react
    // in the next frame.
    void Open() {
        m_hub.OpenHub({{Found, NotFound}, {}, {}});
        m_hub.Step(8);
        ASSERT_TRUE(m_hub.Hub().NeedUpdate);
    }

    // Dereferences the search result directly, so the hub must be open before a test calls it.
    engine::OrbitCameraRig& Rig() {
        return *m_hub.Engine().GetWorld().FindObjectOfType<engine::OrbitCameraRig>();
    }
    // A missing path is reported as a failure and answered with the origin, so the test runs on
    // and its other checks still report.
    glm::vec3 At(const std::string& path) {
        const engine::Transform* found = FindScenePath(m_hub.Engine().GetWorld(), path);
        if (!found) {
            ADD_FAILURE() << "no " << path;
            return glm::vec3(0.0f);
        }
        return found->Position();
    }
    // The whole-hub view looks at this object, and panning and re-centring move it.
    glm::vec3 Pivot() { return At("TargetLevel0"); }

    HubFixture m_hub;
};

// One frame is enough for both starting positions. The pivot sits on island 2, the selected one,
// and not yet on start island 1; the rig has the 30 and 60 of the LevelPrepare row in the next
// test.
TEST_F(EduCameraManagerTest, ThePivotStartsOnTheSelectedIslandAndTheRigOnThePrepareView) {
    m_hub.OpenHub({{Found}, {}, {}});
    m_hub.Step();
    EXPECT_EQ(Pivot(), At("Island2/ViewTarget"));
    EXPECT_EQ(Rig().CurrentTarget(), At("TargetPrepare"));
    EXPECT_EQ(Rig().CurrentDistance(), 30.0f);
    EXPECT_EQ(Rig().CurrentTilt(), 60.0f);
}

TEST_F(EduCameraManagerTest, EachViewLooksAtItsTargetFromItsDistanceAndTilt) {
    Open();
    // Order matters in this table. Level0 comes after LevelPrepare and TutorialLevel0 after
    // RunStart, so the whole hub is entered from another view both times, and that moves the pivot
    // from selected island 2 to start island 1.
    struct Case {
        EduState State;
        const char* Target;
        float Distance;
        float Tilt;
    };
    // Island 2 is selected, island 1 is the start island, the party is closed.
    const Case cases[] = {
        {EduState::LevelPrepare, "TargetPrepare", 30, 60},
        {EduState::Level0, "Island1/ViewTarget", 20, 50},
        {EduState::Level1, "Island2/ViewTarget", 9, 40},
        {EduState::Level2, "Island0/Characters/Slot90/CameraTarget", 4, 25},
        {EduState::VendingMachine, "Island2/VendingTarget", 6, 35},
        {EduState::Party, "TargetParty", 10, 30},
        {EduState::RunStart, "TargetRunStart", 3, 15},
        {EduState::TutorialLevel0, "Island1/ViewTarget", 20, 50},
        {EduState::TutorialLevel1, "Island2/ViewTarget", 9, 40},
        {EduState::TutorialLevel2, "Island0/Characters/Slot90/CameraTarget", 4, 25},
    };
    const engine::Camera& camera = *Rig().GetCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Target);
        HubState().State = c.State;
        m_hub.Step();
        EXPECT_EQ(Rig().Target(), At(c.Target)) << Text(Rig().Target());
        EXPECT_EQ(Rig().Distance(), c.Distance);
        EXPECT_EQ(Rig().Tilt(), c.Tilt);
        // The rig eases nothing here: the camera shows the target in the middle.
        const glm::vec3 screen = camera.WorldToScreenPoint(At(c.Target));
        // Checks the camera itself and not just the rig's numbers: the target must project to the
        // centre of the picture within a tenth of a pixel, and its depth must equal the rig's
        // distance.
        EXPECT_NEAR(screen.x, camera.PixelWidth() / 2.0f, 0.1f);
        EXPECT_NEAR(screen.y, camera.PixelHeight() / 2.0f, 0.1f);
        EXPECT_NEAR(screen.z, c.Distance, 1e-3f);
    }
}

// The machine view first puts the target at a known place. Switching to the unfound character then
// changes distance and tilt to the character view's 4 and 25, while the target stays on the
// machine.
TEST_F(EduCameraManagerTest, ACharacterWithoutItsSlotShownLeavesTheTargetWhereItWas) {
    Open();
    HubState().State = EduState::VendingMachine;
    m_hub.Step();
    m_hub.Game().SelectCharacterId = NotFound;
    HubState().State = EduState::Level2;
    m_hub.Step();
    EXPECT_EQ(Rig().Target(), At("Island2/VendingTarget"));
    EXPECT_EQ(Rig().Distance(), 4.0f);
    EXPECT_EQ(Rig().Tilt(), 25.0f);
}

TEST_F(EduCameraManagerTest, ThePartyViewFollowsThePartyStage) {
    Open();
    HubState().State = EduState::Party;
    for (const PartyState stage :
         {PartyState::Preview, PartyState::Prepare, PartyState::Guess, PartyState::Run, PartyState::Score,
          PartyState::Result, PartyState::Closed}) {
        // The stage's number picks its place, distance and tilt, and the test hub's values rise
        // with it. For k = 2 the target is (-6, 0.5, 5), the distance 12 and the tilt 32.
        const int k = static_cast<int>(stage);
        SCOPED_TRACE("party stage " + std::to_string(k));
        HubState().PartyState = stage;
        m_hub.Step();
        EXPECT_EQ(Rig().Target(), glm::vec3(-6.0f, 0.5f, 4.0f + 0.5f * static_cast<float>(k)));
        EXPECT_EQ(Rig().Distance(), static_cast<float>(10 + k));
        EXPECT_EQ(Rig().Tilt(), static_cast<float>(30 + k));
    }
}

TEST_F(EduCameraManagerTest, TheWholeHubShowsAgainCentredOnTheStartIsland) {
    Open();
    // Each case goes from Whole to Away and back to Whole, then expects the pivot on Centre.
    // StartTheme may be -1 for none, or an island outside the three that are open; theme 5 then
    // falls back on the separate object IslandTarget5.
    struct Case {
        const char* Name;
        int StartTheme;
        EduState Away;
        EduState Whole;
        const char* Centre;
    };
    const Case cases[] = {
        {"back from an island", 0, EduState::Level1, EduState::Level0, "Island0/ViewTarget"},
        {"back from a character", 1, EduState::Level2, EduState::Level0, "Island1/ViewTarget"},
        {"no start island stored: the city", -1, EduState::Level1, EduState::Level0, "Island0/ViewTarget"},
        {"an island the hub does not show", 5, EduState::Party, EduState::Level0, "IslandTarget5"},
        {"the tutorial's whole hub", 2, EduState::TutorialLevel1, EduState::TutorialLevel0,
         "Island2/ViewTarget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HubState().State = c.Whole;
        m_hub.Step();
        // Leave the pivot somewhere else, then look at another view.
        FindScenePath(m_hub.Engine().GetWorld(), "TargetLevel0")->SetPosition({50.0f, 0.0f, 50.0f});
        m_hub.Game().SelectThemeId = 2;
        m_hub.Game().StartThemeId = c.StartTheme;
        HubState().State = c.Away;
        m_hub.Step(3);
        HubState().State = c.Whole;
        m_hub.Step();
        EXPECT_EQ(Pivot(), At(c.Centre)) << Text(Pivot());
        EXPECT_EQ(Rig().Target(), At(c.Centre));
        // Thirty more frames would show a pivot that is still being smoothed towards an older rest
        // point and drifts off the island.
        m_hub.Step(30);
        EXPECT_EQ(Pivot(), At(c.Centre)) << "the re-centred pivot rests there";
    }
}

} // namespace
