// The course's pick-ups as the runner takes them: what a coin, meat, a box item and a special
// item pay, that the run state gates the meat, that whichever of the runner's colliders meets
// a pick-up first takes it (the leader's capsule, an animal, a monkey, the rock ride), that
// any number of contacts in one spawn pay once, and that the next spawn pays again.
#include "course/item/BoxItemCollider.h"
#include "course/item/CoinCollider.h"
#include "course/item/MeatCollider.h"
#include "course/item/SpecialItemCollider.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "run/state/RunStateFixture.h"
#include "run/state/RunStateManager.h"

#include <functional>

namespace {

// Each test gets a game in play, two colliders of the runner and an empty parent for its pick-ups.
// The pick-ups are driven by calling OnTriggerEnter directly, so no physics step or overlap is
// involved.
class PickUp : public RunStateTest {
protected:
    void SetUp() override {
        RunStateTest::SetUp();
        // Reset() comes before Play(), so each test starts from a fresh run that is already in
        // play. Meat depends on it: in the other states tried below it gives nothing.
        RunStateManager::Current().Reset();
        RunStateManager::Current().Game->Play();
        m_capsule = Collider("capsule", "CharacterMainController");
        m_character = Collider("character", "Character");
        m_copy = m_game.World().CreateGameObject("copy");
    }

    engine::Collider* Collider(const char* name, const char* tag) {
        engine::GameObject* object = m_game.World().CreateGameObject(name);
        object->SetTag(tag);
        return object->AddComponent<engine::CapsuleCollider>();
    }

    // The pick-up on a child of the copy, at local y 0.
    template <class T>
    T& Make() {
        engine::GameObject* object = m_game.World().CreateGameObject("pickUp");
        object->GetTransform().SetParent(&m_copy->GetTransform());
        // The local position is set after the parent, so y 0 is measured from m_copy and a later
        // -100 shows that a contact moved the pick-up.
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        return *object->AddComponent<T>();
    }

    static float LocalY(const engine::Behaviour& b) { return b.GetTransform()->LocalPosition().y; }

    engine::Collider* m_capsule = nullptr;
    engine::Collider* m_character = nullptr;
    engine::GameObject* m_copy = nullptr;
};

struct PayCase {
    const char* Name;
    // Takes the fixture as an argument because the table is built before any test object exists.
    std::function<engine::Behaviour&(PickUp&)> Make;
    RecordDataType Counter;
    int Paid;
    friend void PrintTo(const PayCase& c, std::ostream* os) { *os << c.Name; }
};

class PickUpPays : public PickUp, public ::testing::WithParamInterface<PayCase> {
public:
    template <class T>
    static engine::Behaviour& Of(PickUp& test) {
        // The downcast holds because the bodies of this suite derive from PickUpPays. It is needed
        // since Make is protected and can be reached from here through PickUpPays but not through
        // a plain PickUp.
        return static_cast<PickUpPays&>(test).Make<T>();
    }
    static engine::Behaviour& Gold(PickUp& test) {
        auto& box = Of<BoxItemCollider>(test);
        static_cast<BoxItemCollider&>(box).Type = BoxItemType::Gold;
        return box;
    }
};

// The runner's colliders by their tags, each taking a fresh pick-up on its own.
constexpr const char* RunnerTags[] = {"CharacterMainController", "Character", "MonkeyBuffCollider",
                                      "DinoRock"};

TEST_P(PickUpPays, OnceForWhicheverOfTheRunnerMeetsItFirst) {
    for (const char* tag : RunnerTags) {
        SCOPED_TRACE(tag);
        engine::Behaviour& pickUp = GetParam().Make(*this);
        engine::Collider* runner = Collider(tag, tag);
        // The counters run on from tag to tag, so the starting value is read anew in each turn and
        // the checks compare differences.
        const int before = Value(GetParam().Counter);

        pickUp.OnTriggerEnter(nullptr);
        EXPECT_EQ(Value(GetParam().Counter), before) << "no contact, no pick-up";
        // Three contacts in one spawn, the first by the collider under test: a gold box must raise
        // the balance by 200, not 600.
        pickUp.OnTriggerEnter(runner);
        pickUp.OnTriggerEnter(m_capsule);
        pickUp.OnTriggerEnter(m_character);
        EXPECT_EQ(Value(GetParam().Counter) - before, GetParam().Paid);
        EXPECT_FLOAT_EQ(LocalY(pickUp), -100.0f);

        // Back to the pool and out again: takeable once more.
        pickUp.GetGameObject()->SetActive(false);
        pickUp.GetGameObject()->SetActive(true);
        pickUp.OnTriggerEnter(runner);
        // Still measured from the first reading, so it covers both spawns: a gold box gives 2 *
        // 200 = 400, a coin 2.
        EXPECT_EQ(Value(GetParam().Counter) - before, 2 * GetParam().Paid);
    }
}

// Some kinds appear twice to check two counters for the same contact: a coin adds 1 to the run and
// 1 to the balance, while a gold box adds 200 to the balance and leaves the run's count alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PickUpPays,
    ::testing::Values(PayCase{"CoinRunCounter", &PickUpPays::Of<CoinCollider>, RecordDataType::CurCoinNum, 1},
                      PayCase{"CoinBalance", &PickUpPays::Of<CoinCollider>, RecordDataType::GlobalCoinNum, 1},
                      PayCase{"MeatSkill", &PickUpPays::Of<MeatCollider>,
                              RecordDataType::CurCollectSkillElement, 1},
                      PayCase{"GoldBoxItemBalance", &PickUpPays::Gold, RecordDataType::GlobalCoinNum, 200},
                      PayCase{"GoldBoxItemNotTheRun", &PickUpPays::Gold, RecordDataType::CurCoinNum, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PickUp, MeatOutsidePlayStaysAndGivesNothing) {
    for (const RunGameStateType state : {RunGameStateType::Prepare, RunGameStateType::Pause,
                                         RunGameStateType::ThemeChange, RunGameStateType::ReliveAnswer}) {
        RunStateManager::Current().Game->State = state;
        MeatCollider& meat = Make<MeatCollider>();
        meat.OnTriggerEnter(m_capsule);
        EXPECT_EQ(Value(RecordDataType::CurCollectSkillElement), 0) << static_cast<int>(state);
        EXPECT_FLOAT_EQ(LocalY(meat), 0.0f) << static_cast<int>(state);
        // The same meat is used again, which shows that the refused contact did not mark it as
        // taken.
        RunStateManager::Current().Game->Play();
        meat.OnTriggerEnter(m_capsule);
        EXPECT_EQ(Value(RecordDataType::CurCollectSkillElement), 1) << "eaten once play is back";
        // The next state expects the counter at exactly 0, so the 1 just eaten is cleared.
        Records().ResetUnPersistedData();
    }
}

TEST_F(PickUp, EggKeepsTheNextEggCharacterOnce) {
    GameData& game = *DataManager::Instance()->GetGameData();
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    const int next = characters.GetNextEggCharacter();
    ASSERT_GE(next, 0);
    game.HasUnhatchEgg = false;
    // The expected id is at least 0, so -5 cannot be mistaken for the one the egg should store.
    game.UnhatchCharacterId = -5;
    Advance(3000);

    BoxItemCollider& box = Make<BoxItemCollider>();
    box.Type = BoxItemType::Egg;
    const int coins = Value(RecordDataType::GlobalCoinNum);
    box.OnTriggerEnter(m_capsule);
    EXPECT_TRUE(game.HasUnhatchEgg);
    EXPECT_EQ(game.UnhatchCharacterId, next);
    const std::int64_t kept = game.LastGetUnhatchEggTime;
    EXPECT_GT(kept, 0);

    // Time moves on between the contacts, so that a restarted hatch would show as a different time
    // stamp.
    Advance(3000);
    box.OnTriggerEnter(m_capsule);
    EXPECT_EQ(game.LastGetUnhatchEggTime, kept) << "a second contact must not restart the hatch";
    EXPECT_EQ(Value(RecordDataType::GlobalCoinNum), coins);
    EXPECT_FLOAT_EQ(LocalY(box), -100.0f);
}

struct SpecialCase {
    const char* Name;
    SpecialItemType Type;
    bool ByCapsule;
    bool Ready;
    int Skill;
    friend void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.Name; }
};

class SpecialItemContact : public PickUp, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialItemContact, HidesTheWholeItemAndPaysOnlyTheCapsule) {
    SpecialItemCollider& item = Make<SpecialItemCollider>();
    item.Type = GetParam().Type;
    engine::Collider* other = GetParam().ByCapsule ? m_capsule : m_character;
    item.OnTriggerEnter(other);
    // The capsule follows in both variants. After m_character came first it is too late: the item
    // is spent, so Ready stays false and the skill count 0.
    item.OnTriggerEnter(m_capsule);

    EXPECT_EQ(RunStateManager::Current().Ability->CurAbilityCollectState == AbilityCollectState::Ready,
              GetParam().Ready);
    EXPECT_EQ(Value(RecordDataType::CurCollectSkillElement), GetParam().Skill);
    // Unlike with the other pick-ups, it is the parent copy that drops to -100, taking the whole
    // item with it.
    EXPECT_FLOAT_EQ(m_copy->GetTransform().LocalPosition().y, -100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, SpecialItemContact,
    ::testing::Values(SpecialCase{"BulletCollected", SpecialItemType::Bullet, true, true, 1},
                      SpecialCase{"BombCollected", SpecialItemType::Bomb, true, true, 1},
                      SpecialCase{"BulletRunIntoByACharacter", SpecialItemType::Bullet, false, false, 0},
                      SpecialCase{"BombRunIntoByACharacter", SpecialItemType::Bomb, false, false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
