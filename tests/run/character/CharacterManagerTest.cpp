// The character queue on fixture models and a fixture leader: joins, leaves of the head
// and of a middle member, the trim after a join, the theme change, the relive after the
// last death and a clone with nobody to clone.

#include "run/character/CharacterManager.h"

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "frame/bus/NotificationUtil.h"
#include "run/ai/CharacterCageAi.h"
#include "run/character/CharacterFixture.h"
#include "run/state/RunCharacterState.h"
#include "run/state/RunGameState.h"
#include "support/Allocations.h"

#include <memory>

namespace {

// Counts the posts of one message without payload.
template <MessageType Message>
struct Counter : NormalObserver {
    // Counting starts when the object is built, so a test creates its counter after the setup
    // joins and just before the step whose posts it wants to see.
    Counter() { AddEventHandler(Message, EventHandler::Of<&Counter::On>(this)); }
    void On() { ++Count; }
    int Count = 0;
};

// Tests name members by element id, the index into the pool. The animal an element carries is its
// CharacterId, a separate number: a theme change may hand out new element ids while the characters
// stay the same.
class CharacterManagerTest : public CharacterFixture {
protected:
    // The manager as the run-scene driver starts it, with a pool of `cacheSize` theme
    // characters and `queueMaxSize` slots.
    CharacterManager& Start(int queueMaxSize = 10, int cacheSize = 14) {
        // The sizes are written before the manager is built, so whichever of the start calls below
        // reads them gets this test's values.
        CharacterConfig& config = GameGlobalConfig::Instance()->GlobalCharacterConfig;
        config.QueueMaxSize = queueMaxSize;
        config.ElementCacheSize = cacheSize;
        // The old manager goes first. Assigning the new one directly would construct it while the
        // old one still existed, and the trim test calls Start once for each of its cases.
        m_manager.reset();
        RunStateManager::Current().Init();
        m_manager = std::make_unique<CharacterManager>();
        m_manager->Awake();
        m_manager->Init();
        return *m_manager;
    }
    CharacterManager& Manager() { return *m_manager; }
    // The lookup result is dereferenced unchecked, so `id` must lie within the pool size given to
    // Start.
    CharacterElement& Element(int id) { return *Manager().ElementCache().GetCharacterElement(id); }
    // Element `id` shown ahead of the leader and caught.
    void Catch(int id, float x) {
        // The order matters: the join moves the leader to where the element stands, so the element
        // must be placed before the join message is posted.
        SetFinded(Element(id).CharacterId, true);
        Element(id).Show(glm::vec3(x, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
        NotificationUtil::CharacterQueueAdd(id);
    }
    // Lists the characters in queue order, head first, so that two queues can be compared even
    // when their element ids differ.
    std::vector<int> CharacterIds() {
        std::vector<int> ids;
        for (const int id : Manager().QueueList()) {
            ids.push_back(Element(id).CharacterId);
        }
        return ids;
    }
    // Returns a copy, so a value taken before a step still holds the old position when it is
    // compared afterwards.
    glm::vec3 Leader() { return Manager().Controller.Transform->Position(); }
    // Whether the leader's capsule can catch an animal.
    bool CapsuleOn() {
        // The capsule is looked up on the leader's first child and used unchecked, so the leader
        // template must keep it there.
        return Manager()
            .Controller.Transform->GetChild(0)
            ->GetGameObject()
            ->GetComponent<engine::CapsuleCollider>()
            ->Enabled();
    }

    // Null until Start runs, so Manager() and the helpers built on it may be used only after
    // Start.
    std::unique_ptr<CharacterManager> m_manager;
};

TEST_F(CharacterManagerTest, AJoinOfAQueuedElementIsRefusedWithALogLine) {
    CharacterManager& manager = Start();
    manager.InitHeadCharacter();
    ASSERT_EQ(manager.QueueList(), std::vector<int>{0});
    // Posts the join directly, since element 0 already entered the queue through
    // InitHeadCharacter. An accepted join would give {0, 0}.
    NotificationUtil::CharacterQueueAdd(0);
    EXPECT_TRUE(engine::Log::Contains("character0 has in queue"));
    EXPECT_EQ(manager.QueueList(), std::vector<int>{0});
}

TEST_F(CharacterManagerTest, ACatchJoinsAtTheHeadAndTheLeaderStepsOntoIt) {
    CharacterManager& manager = Start();
    manager.InitHeadCharacter();
    // Element 3 is caught while 1 and 2 stay free, so its place comes from the moment of joining
    // and not from its id.
    Catch(3, 12.0f);
    EXPECT_EQ(manager.QueueList(), (std::vector<int>{3, 0}));
    EXPECT_FLOAT_EQ(Leader().x, 12.0f);
    // The run state keeps a member count of its own, which has to follow the queue: the first head
    // plus one catch is 2.
    EXPECT_EQ(Run().Character->GetCharacterListNum(), 2);
}

TEST_F(CharacterManagerTest, TheHeadsDeathMovesTheLeaderBackAMiddleDeathLeavesItWhereItIs) {
    CharacterManager& manager = Start();
    manager.InitHeadCharacter();
    // Each catch goes in front of the one before it, so catching 1, 2 and 3 in turn puts 3 at the
    // head and the first member, 0, at the tail.
    Catch(1, 10.0f);
    Catch(2, 20.0f);
    Catch(3, 30.0f);
    ASSERT_EQ(manager.QueueList(), (std::vector<int>{3, 2, 1, 0}));
    // The god buff the queue asked for at its start and its joins would shield the members.
    manager.Buff.QuickEndAllBuff();
    // A paused frame spaces the members without moving the leader; the next path sample
    // places them.
    Run().Game->Pause();
    manager.Update();
    NotificationUtil::UpdateCharacterStateCache(Leader(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    const glm::vec3 before = Leader();
    // Element 2 has a member on both sides. Calling Collider directly delivers the hit without a
    // physics step, so nothing else moves between the two positions compared.
    Element(2).Collider(TaggedCollider(TagType::RockS));
    EXPECT_EQ(manager.QueueList(), (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(Leader(), before) << "a middle member's death leaves the leader";

    Element(3).Collider(TaggedCollider(TagType::RockS));
    EXPECT_EQ(manager.QueueList(), (std::vector<int>{1, 0}));
    // Only the direction is checked, because the exact distance depends on the spacing the manager
    // gave the members.
    EXPECT_LT(Leader().x, before.x) << "the leader steps back onto the new head's spot";
    EXPECT_EQ(Run().Character->GetCharacterListNum(), 2);
}

TEST_F(CharacterManagerTest, TheTrimAfterAJoinLeavesTwoSlotsFree) {
    struct Case {
        int Members;
        int Left;
    };
    // With 10 slots the trim's limit is 10 - 2 = 8. The cases lie below it, on it and above it,
    // and 12 exceeds even the slot count, which shows that joins themselves are not refused at 10.
    for (const Case c : {Case{7, 7}, Case{8, 8}, Case{9, 8}, Case{10, 8}, Case{12, 8}}) {
        SCOPED_TRACE(std::to_string(c.Members) + " members");
        CharacterManager& manager = Start(10, 14);
        manager.InitHeadCharacter();
        // Starts at 1 because element 0 is already the head, so `Members` - 1 catches fill the
        // queue. The pool of 14 covers the largest case, 12.
        for (int id = 1; id < c.Members; ++id) {
            Catch(id, 10.0f * static_cast<float>(id));
        }
        ASSERT_EQ(manager.QueueList().size(), static_cast<std::size_t>(c.Members));
        // Copied before the trim changes the list. With 12 members the queue runs from 11 down to
        // 0, so 11 to 4 stay and the four oldest, 3 to 0, go.
        const std::vector<int> front(manager.QueueList().begin(), manager.QueueList().begin() + c.Left);
        // The trim waits for this message; the joins alone leave the queue at its full length, as
        // the size check above confirms.
        NotificationUtil::NoArgsMessage(MessageType::CharacterQueueAddFinish);
        EXPECT_EQ(manager.QueueList(), front) << "the tail goes";
        EXPECT_EQ(Run().Character->GetCharacterListNum(), c.Left);
        // Each case shuts its manager down before the next Start replaces it.
        manager.Update();
        manager.Reset();
        manager.Destory();
    }
}

TEST_F(CharacterManagerTest, AThemeChangeSavesTheMembersInOrderAndTheFormerHeadHeadsAgain) {
    CharacterManager& manager = Start();
    manager.InitHeadCharacter();
    Catch(4, 10.0f);
    Catch(5, 20.0f);
    // Taken in queue order, elements 5, 4, 0, and compared by character, since the elements are
    // handed out anew.
    const std::vector<int> before = CharacterIds();
    Counter<MessageType::GameOver> gameOver;

    manager.StartChangeTheme();
    EXPECT_TRUE(manager.QueueList().empty());
    // Emptying the queue for a theme change must not pass for the death of the last member.
    EXPECT_EQ(gameOver.Count, 0);
    manager.UpdateTheme();
    manager.FinishChangeTheme();

    // The elements 5, 4, 0 become 0, 1, 2, so the former head's character now sits in element 0.
    EXPECT_EQ(manager.QueueList(), (std::vector<int>{0, 1, 2})) << "survivors take the first element ids";
    EXPECT_EQ(CharacterIds(), before);
    EXPECT_EQ(gameOver.Count, 0);
}

TEST_F(CharacterManagerTest, TheLastDeathEndsTheRunAndAReliveBringsBackExactlyThatMember) {
    CharacterManager& manager = Start();
    manager.InitHeadCharacter();
    Catch(6, 10.0f);
    Counter<MessageType::GameOver> gameOver;
    // The head dies first and leaves element 0 alone, so the run must go on until the second hit.
    Element(6).Collider(TaggedCollider(TagType::RockS));
    EXPECT_EQ(gameOver.Count, 0);
    Element(0).Collider(TaggedCollider(TagType::RockS));
    EXPECT_EQ(gameOver.Count, 1);
    EXPECT_TRUE(manager.QueueList().empty());
    EXPECT_FALSE(CapsuleOn()) << "an empty queue catches nobody";

    // Both coordinates differ from their defaults to tell them apart: the relive keeps x at 40 but
    // brings z from 3 back to 0.
    manager.Controller.Transform->SetPosition(glm::vec3(40.0f, 0.0f, 3.0f));
    manager.ReliveCharacter();
    // Element 0 died last, so it returns and 6 does not.
    EXPECT_EQ(manager.QueueList(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(Leader().x, 40.0f);
    EXPECT_FLOAT_EQ(Leader().z, 0.0f);
    EXPECT_TRUE(CapsuleOn());
    EXPECT_EQ(Run().Character->GetCharacterListNum(), 1);
}

TEST_F(CharacterManagerTest, ACloneWithNoFreeFoundElementAddsNobody) {
    CharacterManager& manager = Start(10, 6);
    manager.InitHeadCharacter();
    for (int id = 1; id < manager.ElementCache().Size(); ++id) {
        SetFinded(Element(id).CharacterId, false);
    }
    // The only found character is the one already queued, so the clone must turn it down for being
    // in the queue, not for being unfound.
    SetFinded(Element(0).CharacterId, true);
    NotificationUtil::BuffCallBack(MessageType::BuffStart, BuffType::CloneBuff);
    EXPECT_TRUE(engine::Log::Contains("???????????"));
    EXPECT_EQ(manager.QueueList(), std::vector<int>{0});
}

TEST_F(CharacterManagerTest, ACloneOfAFreeFoundElementJoinsAtTheHeadWithoutMovingTheLeader) {
    CharacterManager& manager = Start(10, 6);
    manager.InitHeadCharacter();
    for (int id = 1; id < manager.ElementCache().Size(); ++id) {
        SetFinded(Element(id).CharacterId, true);
    }
    const glm::vec3 before = Leader();
    NotificationUtil::BuffCallBack(MessageType::BuffStart, BuffType::CloneBuff);
    ASSERT_EQ(manager.QueueList().size(), 2u);
    // Which free element is cloned is left open. With 0 at the back of two members, the newcomer
    // must be the head.
    EXPECT_EQ(manager.QueueList().back(), 0);
    // Unlike a catch, which takes the leader along to the new head, a clone joins where the leader
    // already is.
    EXPECT_EQ(Leader(), before);
}

TEST_F(CharacterManagerTest, ACageShowsAFreeElementOfItsFoundStateOrGoesWhenThereIsNone) {
    CharacterManager& manager = Start(10, 6);
    manager.InitHeadCharacter();
    for (int id = 1; id < manager.ElementCache().Size(); ++id) {
        // Every element outside the queue is now found, so a cage for a found animal has a choice
        // and one for an unfound animal has none.
        SetFinded(Element(id).CharacterId, true);
    }
    CharacterCageAi found(nullptr, true);
    NotificationUtil::ShowNextCharacter(glm::vec3(50.0f, 0.0f, 2.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                        &found);
    int shown = -1;
    // Element 0 is skipped because it is the queue's member, not a candidate for the cage.
    for (int id = 1; id < manager.ElementCache().Size(); ++id) {
        if (Element(id).Activity) {
            shown = id;
        }
    }
    ASSERT_NE(shown, -1);
    EXPECT_EQ(Element(shown).CageAi, &found);
    EXPECT_EQ(Element(shown).ContainerObject.Transform()->Position(), glm::vec3(50.0f, 0.0f, 2.0f));
    EXPECT_FALSE(found.HasHide()) << "the found animal waits in its cage";

    CharacterCageAi unfound(nullptr, false);
    // The first cage's element is still shown here; the second cage asks for the other found state
    // and must come away empty.
    NotificationUtil::ShowNextCharacter(glm::vec3(60.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                        &unfound);
    EXPECT_TRUE(unfound.HasHide()) << "no unfound animal is free, so the cage goes";

    NotificationUtil::HideCharacterElement(shown);
    EXPECT_FALSE(Element(shown).Activity);
}

TEST_F(CharacterManagerTest, TheFrameOfAFullQueueAllocatesNothing) {
    CharacterManager& manager = Start(10, 14);
    manager.InitHeadCharacter();
    // Seven catches on top of the head make 8 members, the most that the trim leaves in a queue of
    // 10 slots.
    for (int id = 1; id < 8; ++id) {
        Catch(id, 10.0f * static_cast<float>(id));
    }
    // One frame runs outside the measurement, so work left over from the joins is not counted
    // against the steady frames.
    manager.Update();
    EXPECT_EQ(AllocationsDuring([&manager] {
                  for (int frame = 0; frame < 10; ++frame) {
                      manager.Update();
                  }
              }),
              0);
    // Confirms that the measured frames really ran with all 8 members.
    EXPECT_EQ(manager.QueueList().size(), 8u);
}

} // namespace
