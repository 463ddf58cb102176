// The leader's capsule meeting a shipped character model: the catch box asks for the
// animal to join, or hides the special character and ends the saving phase; the body
// reports the contact with its element id and the capsule's collider.
#include "data/CharacterElementData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Log.h"
#include "frame/Util.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationCenter.h"
#include "run/character/CharacterCollider.h"
#include "run/character/CharacterControllerBoxCollider.h"
#include "run/state/RunStateManager.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Brings the leader's capsule onto a character model and records which messages the contact puts
// on the bus. SetUp parks the leader far off, gives both of the model's colliders the same element
// id and subscribes three recorders; RunInto then moves the leader to the origin and steps the
// physics. Each test chooses the kind of character through the box's CharacterElementId before
// RunInto, and afterwards compares the recorded ids.
constexpr int ElementId = 4;

// Takes its argument type from the message through PayloadOf, so one recorder serves each message
// whose payload has a CharacterElementId.
template <MessageType Message>
struct Ids {
    std::vector<int> Seen;
    void Handle(PayloadOf<Message>& e) { Seen.push_back(e.CharacterElementId); }
};

// The two lists grow together: entry i of both comes from the same message.
struct Contacts {
    std::vector<int> Ids;
    std::vector<engine::Collider*> Others;
    void Handle(CharacterColliderEventArgs& e) {
        Ids.push_back(e.CharacterElementId);
        Others.push_back(e.Collider);
    }
};

class CharacterCatch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        m_leader = Game.Test().Instantiate("Prefab/Character/CharacterController");
        // The leader is moved 20 units away before the model exists and before a frame runs, so
        // the two cannot touch until RunInto.
        m_leader->GetTransform().SetPosition({-20.0f, 0.0f, 0.0f});
        m_model = Game.Test().Instantiate(Util::GetCharacterPrefabPath(3));
        Box().BelongElementId = ElementId;
        Body().BelongElementId = ElementId;
        Game.Bus().AddEventHandler(
            MessageType::CharacterQueueAdd,
            EventHandler::Of<MessageType::CharacterQueueAdd, &Ids<MessageType::CharacterQueueAdd>::Handle>(
                &m_joins));
        Game.Bus().AddEventHandler(
            MessageType::HideCharacterElement,
            EventHandler::Of<MessageType::HideCharacterElement,
                             &Ids<MessageType::HideCharacterElement>::Handle>(&m_hides));
        Game.Bus().AddEventHandler(
            MessageType::CharacterCollider,
            EventHandler::Of<MessageType::CharacterCollider, &Contacts::Handle>(&m_contacts));
        // These frames run with the recorders already subscribed, so a message sent without a
        // contact would be on record when the test begins.
        Step(3);
    }
    // The handlers point at members of this fixture, and those members are destroyed before Game
    // because they are declared after it. Each handler is rebuilt from the same method and object
    // to name the one to remove.
    void TearDown() override {
        Game.Bus().RemoveEventHandler(
            MessageType::CharacterQueueAdd,
            EventHandler::Of<MessageType::CharacterQueueAdd, &Ids<MessageType::CharacterQueueAdd>::Handle>(
                &m_joins));
        Game.Bus().RemoveEventHandler(
            MessageType::HideCharacterElement,
            EventHandler::Of<MessageType::HideCharacterElement,
                             &Ids<MessageType::HideCharacterElement>::Handle>(&m_hides));
        Game.Bus().RemoveEventHandler(
            MessageType::CharacterCollider,
            EventHandler::Of<MessageType::CharacterCollider, &Contacts::Handle>(&m_contacts));
    }
    CharacterControllerBoxCollider& Box() {
        return *m_model->GetTransform()
                    .GetChild(0)
                    ->GetGameObject()
                    ->GetComponent<CharacterControllerBoxCollider>();
    }
    CharacterCollider& Body() {
        return *m_model->GetTransform().GetChild(1)->GetGameObject()->GetComponent<CharacterCollider>();
    }
    engine::Collider* Capsule() {
        return m_leader->GetTransform().GetChild(0)->GetGameObject()->GetComponent<engine::CapsuleCollider>();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Game.Engine().Step();
        }
    }
    void RunInto() {
        // The leader jumps to the origin in one move; the contact is found by the frames stepped
        // afterwards.
        m_leader->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        Step(3);
    }

    BareGame Game;
    engine::GameObject* m_leader = nullptr;
    engine::GameObject* m_model = nullptr;
    Ids<MessageType::CharacterQueueAdd> m_joins;
    Ids<MessageType::HideCharacterElement> m_hides;
    Contacts m_contacts;
};

TEST_F(CharacterCatch, AnAnimalAsksToJoinOnceAndItsBodyReportsTheCapsule) {
    // This id takes the joining path; the other test uses SpecialCharacterId to take the hiding
    // one.
    Box().CharacterElementId = 30;
    ASSERT_TRUE(m_joins.Seen.empty()) << "nothing before the capsule arrives";
    RunInto();
    // Comparing the whole list also proves the count: a second request in any of the three frames
    // would make it {4, 4} and fail.
    EXPECT_EQ(m_joins.Seen, std::vector<int>{ElementId});
    EXPECT_TRUE(m_hides.Seen.empty());
    ASSERT_FALSE(m_contacts.Ids.empty());
    bool capsuleSeen = false;
    // The body may report more than one contact. Each must carry the element id, but the capsule
    // needs to be the other collider in just one of them.
    for (std::size_t i = 0; i < m_contacts.Ids.size(); ++i) {
        EXPECT_EQ(m_contacts.Ids[i], ElementId);
        capsuleSeen = capsuleSeen || m_contacts.Others[i] == Capsule();
    }
    EXPECT_TRUE(capsuleSeen);
}

TEST_F(CharacterCatch, TheSpecialCharacterIsHiddenAndEndsTheSavingPhase) {
    Box().CharacterElementId = CharacterElementData::SpecialCharacterId;
    // The saving phase is started first, so that the Normal level type checked at the end has to
    // come from the catch.
    RunStateManager::Current().Level->StartSaveCharacter();
    RunInto();
    EXPECT_TRUE(m_joins.Seen.empty());
    EXPECT_EQ(m_hides.Seen, std::vector<int>{ElementId});
    EXPECT_EQ(RunStateManager::Current().Level->CurLevelType(), RunLevelStateType::Normal);
}

} // namespace
