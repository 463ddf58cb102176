// The item box as the runner takes it: a gold box pays the balance 20, a big box books the
// special box, a UFO starts the theme change with the god buff only while the run plays, and
// each is used once per spawn, by whichever of the runner's colliders meets it first.
#include "course/item/ItemCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "frame/bus/EventArgs.h"
#include "frame/observers/NormalObserver.h"
#include "run/state/RunStateFixture.h"
#include "run/state/RunStateManager.h"

#include <optional>
#include <vector>

namespace {

// The theme-change starts and the buffs posted while it lives.
struct Posts : NormalObserver {
    // The start message is booked with a handler that takes no arguments. The buff message names
    // its type in the handler too, which gives OnBuff the typed arguments it reads the buff from.
    Posts() {
        AddEventHandler(MessageType::StartChangeTheme, EventHandler::Of<&Posts::OnStart>(this));
        AddEventHandler(MessageType::BuffAdd, EventHandler::Of<MessageType::BuffAdd, &Posts::OnBuff>(this));
    }
    void OnStart() { ++Starts; }
    void OnBuff(BuffCallBackEventArgs& e) { Buffs.push_back(e.BuffType); }
    int Starts = 0;
    std::vector<BuffType> Buffs;
};

class ItemBox : public RunStateTest {
protected:
    // Brings the run into play, the state in which a UFO may be taken, and then makes two
    // colliders with different tags. The listener comes last, so nothing posted during this set-up
    // is counted.
    void SetUp() override {
        RunStateTest::SetUp();
        Run().Reset();
        Run().Game->Play();
        m_capsule = Collider("capsule", "CharacterMainController");
        m_character = Collider("character", "Character");
        m_listener.emplace();
    }
    // Ends the bookings while the game, which belongs to the base fixture, is still alive.
    void TearDown() override { m_listener.reset(); }

    static RunStateManager& Run() { return RunStateManager::Current(); }

    // The world owns the object and its component; the fixture keeps only plain pointers, which
    // are good for the length of one test.
    engine::Collider* Collider(const char* name, const char* tag) {
        engine::GameObject* object = m_game.World().CreateGameObject(name);
        object->SetTag(tag);
        return object->AddComponent<engine::CapsuleCollider>();
    }

    // An item box showing `type`, as its package leaves it at a spawn.
    ItemCollider& Box(ItemType type) {
        engine::GameObject* object = m_game.World().CreateGameObject("item");
        auto& box = *object->AddComponent<ItemCollider>();
        box.Type = type;
        // An empty box is not announced to the item state, as there is no item to show. Other
        // types must be, since the tests go on to ask that state whether the item is in use.
        if (type != ItemType::NoItem) {
            Run().Item->ShowItem(type);
        }
        return box;
    }

    static float LocalY(const ItemCollider& box) { return box.GetTransform()->LocalPosition().y; }

    engine::Collider* m_capsule = nullptr;
    engine::Collider* m_character = nullptr;
    // Booked once the game has started, on its bus.
    std::optional<Posts> m_listener;
};

TEST_F(ItemBox, AGoldBoxPaysTheBalanceOnceAndGoes) {
    ItemCollider& box = Box(ItemType::GoldBox);
    // The tests compare differences against these starting values, so they do not depend on what
    // the records hold at the start.
    const int balance = Value(RecordDataType::GlobalCoinNum);
    const int run = Value(RecordDataType::CurCoinNum);
    // A null collider must be ignored without using the box up; the contacts below still have to
    // pay.
    box.OnTriggerEnter(nullptr);
    EXPECT_EQ(Value(RecordDataType::GlobalCoinNum), balance) << "no contact, no box";
    // Three contacts from two colliders. The first one pays, so the balance rises by 20 and not by
    // 60.
    box.OnTriggerEnter(m_character);
    box.OnTriggerEnter(m_capsule);
    box.OnTriggerEnter(m_capsule);
    EXPECT_EQ(Value(RecordDataType::GlobalCoinNum) - balance, ItemCollider::GoldBoxValue)
        << "an animal of the queue opens it, once";
    EXPECT_EQ(Value(RecordDataType::CurCoinNum), run) << "a gold box is not counted in the run";
    EXPECT_FALSE(Run().Item->IsUse(ItemType::GoldBox)) << "its use ends at once";
    // A used box is lowered to -100 and not destroyed, so the reference stays good for this check.
    EXPECT_FLOAT_EQ(LocalY(box), -100.0f);
    EXPECT_EQ(m_listener->Starts, 0);
}

TEST_F(ItemBox, ABigBoxBooksTheSpecialBoxAndGoes) {
    ItemCollider& box = Box(ItemType::BigBox);
    const int balance = Value(RecordDataType::GlobalCoinNum);
    // A big box only sets a flag for the special box. It pays nothing, which the unchanged balance
    // shows.
    box.OnTriggerEnter(m_capsule);
    EXPECT_TRUE(Run().Item->HasUseBigBox);
    EXPECT_FALSE(Run().Item->IsUse(ItemType::BigBox));
    EXPECT_EQ(Value(RecordDataType::GlobalCoinNum), balance);
    EXPECT_FLOAT_EQ(LocalY(box), -100.0f);
}

TEST_F(ItemBox, AUfoInPlayStartsTheThemeChangeWithTheGodBuffAndStays) {
    ItemCollider& box = Box(ItemType::Ufo);
    // The second contact comes while the change from the first is under way and must add neither
    // another start nor another buff.
    box.OnTriggerEnter(m_capsule);
    box.OnTriggerEnter(m_capsule);
    EXPECT_EQ(m_listener->Starts, 1);
    EXPECT_EQ(m_listener->Buffs, std::vector<BuffType>{BuffType::GlobalGodBuff});
    EXPECT_TRUE(Run().Item->IsUse(ItemType::Ufo)) << "in use until the change ends";
    EXPECT_FLOAT_EQ(LocalY(box), 0.0f) << "the UFO rides the change";
    // Hiding the UFO does not end its use, and while it is in use no further item may be chosen.
    Run().Item->HideItem(ItemType::Ufo);
    EXPECT_EQ(Run().Item->NextShowItemType(), ItemType::NoItem) << "no item while the UFO is in use";
}

TEST_F(ItemBox, AUfoOutsidePlayDoesNothingAndStaysTakeable) {
    for (const RunGameStateType state :
         {RunGameStateType::Prepare, RunGameStateType::ThemeChange, RunGameStateType::Pause,
          RunGameStateType::ReliveAnswer, RunGameStateType::BeforeScore, RunGameStateType::Score}) {
        // Clears the use left by the UFO taken at the end of the previous round; otherwise the
        // check that a refused UFO is not in use would fail from the second state on.
        Run().Item->Reset();
        // Written straight into the field, so each state is tried without the messages a real
        // transition might post.
        Run().Game->State = state;
        ItemCollider& box = Box(ItemType::Ufo);
        box.OnTriggerEnter(m_capsule);
        EXPECT_EQ(m_listener->Starts, 0) << static_cast<int>(state);
        EXPECT_TRUE(m_listener->Buffs.empty()) << static_cast<int>(state);
        EXPECT_FALSE(Run().Item->IsUse(ItemType::Ufo)) << "a refused UFO is not left in use";

        Run().Game->Play();
        // The same box is touched again: the refusal must not have marked it as taken, or this
        // contact would do nothing.
        box.OnTriggerEnter(m_capsule);
        EXPECT_EQ(m_listener->Starts, 1) << "taken once play is back, state " << static_cast<int>(state);
        // The listener lives through the whole loop, so its counts are cleared for the next state.
        m_listener->Starts = 0;
        m_listener->Buffs.clear();
    }
}

TEST_F(ItemBox, AnEmptyBoxGivesNothing) {
    ItemCollider& box = Box(ItemType::NoItem);
    const int balance = Value(RecordDataType::GlobalCoinNum);
    box.OnTriggerEnter(m_capsule);
    EXPECT_EQ(Value(RecordDataType::GlobalCoinNum), balance);
    EXPECT_EQ(m_listener->Starts, 0);
    // An empty box is not used up by the contact either.
    EXPECT_FALSE(box.Taken());
}

} // namespace
