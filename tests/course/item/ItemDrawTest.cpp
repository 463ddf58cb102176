// What a box item and a special item hold, drawn at every spawn from the engine's seeded
// random source: a twin source with the same seed tells the test each roll. An egg comes
// on a roll below 20 only while an egg can be had; a bomb on a roll below 5 only once the
// tutorial is finished.
#include "course/item/BoxItemCollider.h"
#include "course/package/BoxItemPackage.h"
#include "course/package/SpecialItemPackage.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Random.h"
#include "pools/PrefabElement.h"
#include "pools/PrefabTemplate.h"
#include "run/state/RunStateFixture.h"

#include <string>

namespace {

constexpr std::uint64_t Seed = 20261219;
constexpr int Spawns = 60;

// Keeps one copy of a shipped template and respawns it, while m_twin repeats the rolls. The two
// sources stay in step only as long as the test draws once for each draw made by a spawn.
class ItemDraw : public RunStateTest {
protected:
    // A copy of the shipped template with the package its tag names, free.
    PrefabElement& Copy(const char* path) {
        m_element.Init(PrefabTemplate::Load(path), nullptr, "drawn", 0);
        // Seeded after Init, so draws made while the copy is built cannot shift the sequence. The
        // twin is seeded only once, with the fixture, so a test may call Copy just once.
        engine::Random::Get().Seed(Seed);
        return m_element;
    }
    // Unloads a copy that is in use before loading it again, so each load starts from a free
    // element as it would from a pool. The first call finds it free and only loads.
    void Respawn() {
        if (m_element.State) {
            m_element.OnUnload(nullptr);
        }
        m_element.OnLoad();
    }
    engine::Transform& Child(int index) { return *m_element.CacheTransform->GetChild(index); }

    static GameData& Game() { return *DataManager::Instance()->GetGameData(); }

    PrefabElement m_element;
    engine::Random m_twin{Seed};
};

struct EggCase {
    const char* Name;
    bool EggWaiting;
    // GoogleTest finds this by name and prints the case's name in place of its raw bytes.
    friend void PrintTo(const EggCase& c, std::ostream* os) { *os << c.Name; }
};

class BoxItemDraw : public ItemDraw, public ::testing::WithParamInterface<EggCase> {};

TEST_P(BoxItemDraw, AnEggOnLowRollsOnlyWhileOneCanBeHad) {
    Game().HasUnhatchEgg = GetParam().EggWaiting;
    // Makes sure that the flag really decides whether an egg can be had; the expected types below
    // rest on it.
    ASSERT_EQ(DataManager::Instance()->GetCharacterData()->CanHasEgg(), !GetParam().EggWaiting);
    PrefabElement& box = Copy("Prefab/Item/boxItem");
    const BoxItemCollider& collider = *box.CacheObj->GetComponent<BoxItemCollider>();
    int lowRolls = 0;
    for (int spawn = 0; spawn < Spawns; ++spawn) {
        Respawn();
        // The same range as the package's roll, drawn right after the spawn. For example, a roll
        // of 19 is low and one of 20 is not.
        const bool low = m_twin.Range(0, 100) < BoxItemPackage::EggChancePercent;
        lowRolls += low ? 1 : 0;
        const BoxItemType expected = low && !GetParam().EggWaiting ? BoxItemType::Egg : BoxItemType::Gold;
        // Stops at the first mismatch, because once the two sources are out of step the later
        // spawns tell nothing.
        ASSERT_EQ(collider.Type, expected) << "spawn " << spawn;
        // The type's value doubles as the index of its child. With two children, 1 - shown picks
        // the other one, which must be lowered out of sight.
        const int shown = static_cast<int>(expected);
        EXPECT_FLOAT_EQ(Child(shown).LocalPosition().y, 0.0f) << "spawn " << spawn;
        EXPECT_LT(Child(1 - shown).LocalPosition().y, -100.0f) << "spawn " << spawn;
    }
    // Without both kinds of roll among the 60 spawns, one branch would go untested and the test
    // would pass for nothing.
    EXPECT_GT(lowRolls, 0) << "the seed draws no low roll";
    EXPECT_LT(lowRolls, Spawns) << "the seed draws only low rolls";
}

INSTANTIATE_TEST_SUITE_P(Eggs, BoxItemDraw,
                         ::testing::Values(EggCase{"EggCanBeHad", false}, EggCase{"EggAlreadyWaiting", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct BombCase {
    const char* Name;
    bool TutorialFinished;
    friend void PrintTo(const BombCase& c, std::ostream* os) { *os << c.Name; }
};

class SpecialItemDraw : public ItemDraw, public ::testing::WithParamInterface<BombCase> {};

TEST_P(SpecialItemDraw, ABombOnLowRollsOnlyAfterTheTutorial) {
    Game().HasFinishTutorial = GetParam().TutorialFinished;
    Copy("Prefab/Item/specialItem");
    int lowRolls = 0;
    for (int spawn = 0; spawn < Spawns; ++spawn) {
        Respawn();
        // Drawn whether or not the tutorial is finished, so lowRolls says the same about the seed
        // in both cases.
        const bool low = m_twin.Range(0, 10) < SpecialItemPackage::BombChanceInTen;
        lowRolls += low ? 1 : 0;
        const bool bomb = low && GetParam().TutorialFinished;
        // Here the choice shows in which child is active, not in its height as with the box item.
        // Exactly one of the two must be on after each spawn, so both are checked.
        ASSERT_EQ(Child(static_cast<int>(SpecialItemType::Bomb)).GetGameObject()->ActiveSelf(), bomb)
            << "spawn " << spawn;
        ASSERT_EQ(Child(static_cast<int>(SpecialItemType::Bullet)).GetGameObject()->ActiveSelf(), !bomb)
            << "spawn " << spawn;
    }
    EXPECT_GT(lowRolls, 0);
    EXPECT_LT(lowRolls, Spawns);
}

// Before the tutorial ends even a low roll must give the bullet; afterwards the same rolls give
// bombs.
INSTANTIATE_TEST_SUITE_P(Bombs, SpecialItemDraw,
                         ::testing::Values(BombCase{"BeforeTheTutorialEnds", false},
                                           BombCase{"AfterTheTutorial", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
