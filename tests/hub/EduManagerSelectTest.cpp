// The running hub on a small hub written for the test: the selection marker follows the
// selected character one frame behind, the start character's screen point exists only
// while its slot shows it, focus lost stops the hub, and Escape is the back key.
#include "data/CharacterData.h"
#include "data/CharacterElementData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "hub/EduManager.h"
#include "support/Allocations.h"
#include "support/HubFixture.h"
#include "ui/EduScreenView.h"

#include <gtest/gtest.h>

namespace {

constexpr int Found = 90;
constexpr int AlsoFound = 91;
// Has a slot in the hub like the other two, but its character is not marked as found, so the slot
// stays hidden until a test sets Finded.
constexpr int NotFound = 170;

class EduManagerRunning : public ::testing::Test {
protected:
    // The found characters and the selection are set before OpenHub, so the slots are built from
    // them. One island with three slots loads in 1 + 1 + 3 + 1 + 1 = 7 frames; the eighth step is
    // the first full frame of the running hub. The check is an EXPECT because GoogleTest's ASSERT
    // macros cannot be used in a constructor.
    EduManagerRunning() {
        m_hub.Game().HasFinishTutorial = true;
        m_hub.Game().HasFinishEduSelectTuturial = true;
        m_hub.Game().SelectCharacterId = Found;
        GameContext::Current().Get<EduStateManager>().IsGameFirstIn = false;
        Characters().GetCharacterElementData(Found).Finded = true;
        Characters().GetCharacterElementData(AlsoFound).Finded = true;
        m_hub.OpenHub({{Found, AlsoFound, NotFound}});
        m_hub.Step(8);
        EXPECT_TRUE(m_hub.Hub().NeedUpdate);
    }

    static CharacterData& Characters() { return *DataManager::Instance()->GetCharacterData(); }
    bool MarkerOn() const { return Hub().SelectEffect->ActiveSelf() && Hub().SelectCircle->ActiveSelf(); }
    // Not the negation of MarkerOn: with only one of the two objects active both functions return
    // false, so a half-shown marker fails whichever state a test expects.
    bool MarkerOff() const { return !Hub().SelectEffect->ActiveSelf() && !Hub().SelectCircle->ActiveSelf(); }
    EduManager& Hub() const { return m_hub.Hub(); }
    // The anchor of the model shown in `id`'s slot.
    engine::Transform* Anchor(int id, const char* name) const {
        return Hub().GetCharacterTransform(id)->Find(name);
    }
    // Writes only the stored selection. The hub notices the change in its next step, which is why
    // each use is followed by Step.
    void Select(int id) { m_hub.Game().SelectCharacterId = id; }

    HubFixture m_hub;
};

// Found was selected before the hub opened. The marker reacts to a change of selection, so the one
// the hub starts with does not turn it on, however many frames pass.
TEST_F(EduManagerRunning, TheMarkerIsOffAtStartEvenForTheSelectedCharacter) {
    m_hub.Step(3);
    EXPECT_TRUE(MarkerOff());
}

TEST_F(EduManagerRunning, AChangeHidesTheMarkerAndShowsItUnderTheNewCharacterInTheNextFrame) {
    Select(AlsoFound);
    m_hub.Step();
    EXPECT_TRUE(MarkerOff()) << "moved, still off in the frame of the change";
    EXPECT_EQ(Hub().SelectEffect->GetTransform().Parent(), Anchor(AlsoFound, "select"));
    EXPECT_EQ(Hub().SelectCircle->GetTransform().Parent(), Anchor(AlsoFound, "select_quan"));
    // The circle hangs 0.1 above its anchor, measured in the anchor's own space, so the offset has
    // to be set again or kept whenever it gets a new parent.
    EXPECT_EQ(Hub().SelectCircle->GetTransform().LocalPosition(), glm::vec3(0.0f, 0.1f, 0.0f));
    m_hub.Step();
    EXPECT_TRUE(MarkerOn());

    Select(Found);
    m_hub.Step();
    EXPECT_TRUE(MarkerOff());
    m_hub.Step();
    EXPECT_TRUE(MarkerOn());
    EXPECT_EQ(Hub().SelectEffect->GetTransform().Parent(), Anchor(Found, "select"));
}

TEST_F(EduManagerRunning, NoCharacterOrOneWithoutASlotShownHidesTheMarker) {
    Select(AlsoFound);
    m_hub.Step(2);
    ASSERT_TRUE(MarkerOn());
    // The ids go from no character to one whose slot is hidden, back to a shown one, then to an id
    // with no slot in this hub. AlsoFound in the middle shows that the marker recovers after being
    // hidden. Two steps each are needed, one for the change and one for the marker to show.
    for (const int id : {-1, NotFound, AlsoFound, 999}) {
        Select(id);
        m_hub.Step(2);
        EXPECT_EQ(MarkerOn(), id == AlsoFound) << "selected " << id;
    }
}

TEST_F(EduManagerRunning, TheStartCharacterHasAScreenPointOnlyWhileItsSlotShowsIt) {
    m_hub.Game().StartCharacterId = Found;
    ASSERT_TRUE(EduScreenView::Current().FinishLoading);
    EXPECT_TRUE(EduScreenView::Current().StartCharacterScreenPosition.has_value());
    EXPECT_EQ(Hub().GetStartCharacterScreenPosition(), Hub().GetStartCharacterScreenPosition());

    // Cleared after the checks with a shown character, so the count at the end covers only the
    // five frames without a position. A line logged per frame would leave five.
    engine::Log::Clear();
    m_hub.Game().StartCharacterId = NotFound;
    for (int frame = 0; frame < 5; ++frame) {
        m_hub.Step();
        EXPECT_FALSE(EduScreenView::Current().StartCharacterScreenPosition.has_value());
    }
    EXPECT_EQ(engine::Log::Lines().size(), 0u) << "no slot: no position, and nothing said every frame";
}

TEST_F(EduManagerRunning, FocusLostStopsTheHubUntilItReturns) {
    // Queued device events are taken up by the next step, so a step must follow before IsFocus is
    // read.
    m_hub.Device().QueueFocusChange(false);
    m_hub.Step();
    ASSERT_FALSE(Hub().IsFocus);
    // Both changes are made while the hub is stopped: one would show a slot, the other would move
    // the marker. Neither may take effect until the focus is back.
    Characters().GetCharacterElementData(NotFound).Finded = true;
    Select(AlsoFound);
    m_hub.Step(3);
    EXPECT_FALSE(m_hub.Slot(NotFound)->ActiveSelf()) << "the islands are not ticked";
    EXPECT_NE(Hub().SelectEffect->GetTransform().Parent(), Anchor(AlsoFound, "select"));
    m_hub.Device().QueueKey(engine::KeyCode::Escape, true);
    m_hub.Step();
    EXPECT_EQ(m_hub.Posts(MessageType::OnClickAndroidBackButton), 0) << "the input is not ticked";

    m_hub.Device().QueueFocusChange(true);
    // One step is enough to catch up: the slot appears and the marker moves in the first frame
    // with focus, because both are read again from the stored data.
    m_hub.Step();
    EXPECT_TRUE(m_hub.Slot(NotFound)->ActiveSelf());
    EXPECT_EQ(Hub().SelectEffect->GetTransform().Parent(), Anchor(AlsoFound, "select"));
}

TEST_F(EduManagerRunning, EscapeIsTheBackKey) {
    m_hub.Device().QueueKey(engine::KeyCode::Escape, true);
    m_hub.Step();
    EXPECT_EQ(m_hub.Posts(MessageType::OnClickAndroidBackButton), 1);
    // The key is still down in this frame, so a hub that looked at the key's state instead of the
    // press would post a second message here.
    m_hub.Step();
    m_hub.Device().QueueKey(engine::KeyCode::Escape, false);
    m_hub.Step();
    EXPECT_EQ(m_hub.Posts(MessageType::OnClickAndroidBackButton), 1) << "held and let go: one press";
}

// An anchor's child list grows the first time the marker hangs there; after that the
// marker's moves, like every other frame of the hub, allocate nothing.
TEST_F(EduManagerRunning, FramesOfTheRunningHubAllocateNothing) {
    // Covers the marker's four cases: moving to one shown character, to another, to none, and to
    // one whose slot is hidden. At two steps each, a pass takes eight frames and includes both the
    // hiding and the showing.
    const auto selections = [&] {
        for (const int id : {AlsoFound, Found, -1, NotFound}) {
            Select(id);
            m_hub.Step(2);
        }
    };
    // This unmeasured pass hangs the marker on both anchors once. The measured part then runs the
    // same eight frames again and thirty more with the selection unchanged.
    selections();
    EXPECT_EQ(AllocationsDuring([&] {
                  selections();
                  m_hub.Step(30);
              }),
              0);
}

} // namespace
