// The item box's UFO and the character cages on the shipped run scene: a UFO taken in play
// lifts off with the camera's UFO anchor and lands back in the course when the change ends;
// a cage shows the next character where it stands, or is lowered out of sight when a shown
// character has not joined yet, and goes once with one effect.
#include "course/item/ItemCollider.h"
#include "course/package/CharacterCagePackage.h"
#include "course/package/ItemPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/observers/NormalObserver.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/Must.h"
#include "support/RunStart.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using M = MessageType;

// The cages that asked for a character, and where; the ends of theme changes.
struct Listener : NormalObserver {
    // Each message carries its own type into the handler where arguments are needed; the end of a
    // change is only counted.
    Listener() {
        AddEventHandler(M::ShowNextCharacter,
                        EventHandler::Of<M::ShowNextCharacter, &Listener::OnShow>(this));
        AddEventHandler(M::UFOEndChangeTheme, EventHandler::Of<&Listener::OnLanded>(this));
    }
    void OnShow(ShowNextCharacterEventArgs& e) {
        // The cage is kept as a plain pointer, used only to tell which cage asked. The position is
        // copied, because the cage may be lowered in the same step.
        Cages.push_back(e.MyCageAi);
        Positions.push_back(e.NewPosition);
    }
    void OnLanded() { ++Landings; }

    std::vector<CharacterCageAi*> Cages;
    std::vector<glm::vec3> Positions;
    int Landings = 0;
};

class ItemRunScene : public ::testing::Test {
protected:
    ItemRunScene() : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}

    void SetUp() override {
        // Runs the scene's start first and books the listener after it, so cages and landings from
        // before play are not recorded. If play is not reached, GoogleTest skips the test body.
        ASSERT_TRUE(StepToPlay(m_game.Engine()));
        m_listener = std::make_unique<Listener>();
    }
    void TearDown() override { m_listener.reset(); }

    static engine::Transform& Leader() { return *MainManager::Instance()->Character->Controller.Transform; }
    // The capsule sits on the leader's first child, not on the leader itself.
    static engine::Collider* Capsule() {
        return Leader().GetChild(0)->GetGameObject()->GetComponent<engine::CapsuleCollider>();
    }
    // A copy from the Item pools, `ahead` of the leader in its lane.
    static PrefabElement& Place(const char* pool, float ahead) {
        // Adding the negated height puts the copy at y = 0 whatever height the leader has, and z
        // keeps its lane. A leader at (10, 0.5, 2) with 30 ahead gives (40, 0, 2).
        const glm::vec3 at = Leader().Position() + glm::vec3(ahead, -Leader().Position().y, 0.0f);
        PrefabElement* element = PoolManager::Instance()
                                     ->GetSpawnPool(ObjectType::Item)
                                     ->Load(pool, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return Must(element, std::string("a copy of the pool ") + pool);
    }
    static CharacterCageAi& CageAi(PrefabElement& cage) {
        // The cast is to a reference, so a copy with another kind of package throws std::bad_cast
        // instead of giving a null to follow.
        return dynamic_cast<CharacterCagePackage&>(*cage.Package).GetAi();
    }
    // Counts the copies on show. The tests use the difference between two readings, since the
    // scene may be showing some already.
    static int EggEffects() {
        return PoolManager::Instance()
            ->GetSpawnPool(ObjectType::Effect)
            ->GetPrefabPool("eggEffect")
            ->ActivityNumber();
    }

    GameHarness m_game;
    std::unique_ptr<Listener> m_listener;
};

TEST_F(ItemRunScene, AUfoTakenInPlayRidesTheChangeAndLandsBackInTheCourse) {
    PrefabElement& item = Place("item", 30.0f);
    // Overrides whatever the copy holds after loading, so the test does not hang on a drawn item.
    // It has to happen before the step in which the item's AI starts.
    item.CacheObj->GetComponent<ItemCollider>()->Type = ItemType::Ufo;
    m_game.Step();
    ASSERT_TRUE(dynamic_cast<ItemPackage&>(*item.Package).GetAi().Started());
    // Remembered before the contact, because the UFO changes its parent when it lifts off and has
    // to come back to this one.
    engine::Transform* course = item.CacheTransform->Parent();

    item.CacheObj->GetComponent<ItemCollider>()->OnTriggerEnter(Capsule());
    EXPECT_EQ(RunStateManager::Current().Game->State, RunGameStateType::ThemeChange);
    EXPECT_EQ(item.CacheTransform->Parent(), MainManager::Instance()->Camera->ReferUfo.Get())
        << "it lifts off with the camera's UFO";
    // With its box off, the UFO cannot be touched again while it rides.
    EXPECT_FALSE(item.CacheObj->GetComponent<engine::BoxCollider>()->Enabled());

    // Steps until the change ends. The cap of 1200 frames turns a change that never ends into a
    // failed assertion below instead of an endless loop.
    for (int frame = 0; frame < 1200 && m_listener->Landings == 0; ++frame) {
        m_game.Step();
    }
    ASSERT_EQ(m_listener->Landings, 1);
    // The landing must undo the ride completely: the old parent, the play state and the item's use
    // are each checked.
    EXPECT_EQ(item.CacheTransform->Parent(), course) << "it stays in the course where it landed";
    EXPECT_EQ(RunStateManager::Current().Game->State, RunGameStateType::Play);
    EXPECT_FALSE(RunStateManager::Current().Item->IsUse(ItemType::Ufo));
}

TEST_F(ItemRunScene, ACageShowsTheNextCharacterAndASecondOneWaitsItsTurn) {
    const RunCharacterState& characters = *RunStateManager::Current().Character;
    // The test means nothing unless a character may be shown at the start, so this is settled
    // first.
    ASSERT_TRUE(characters.CanShowCharacter());
    const int shown = characters.GetCharacterShowNum();

    PrefabElement& free = Place("characterCageUnfinded", 40.0f);
    // Read before the step, because that step lowers the cage. The message must carry the place
    // where the cage was put, not the lowered one.
    const glm::vec3 at = free.CacheTransform->Position();
    m_game.Step();
    ASSERT_EQ(m_listener->Cages, std::vector<CharacterCageAi*>{&CageAi(free)});
    EXPECT_EQ(m_listener->Positions.front(), at) << "the character stands where the cage was placed";
    EXPECT_EQ(characters.GetCharacterShowNum(), shown + 1);
    EXPECT_FLOAT_EQ(free.CacheTransform->Position().y, CharacterCageAi::LoweredY)
        << "an unfound character stands free";
    // The character just shown has not joined yet, which blocks the next one. That is the
    // condition the second cage below runs into.
    EXPECT_FALSE(characters.CanShowCharacter());

    // This kind of cage would normally stay up around its character, so finding it lowered shows
    // that it was turned away.
    PrefabElement& waiting = Place("characterCageFinded", 50.0f);
    m_game.Step();
    EXPECT_EQ(m_listener->Cages.size(), 1u) << "nothing is shown while a shown character has not joined";
    EXPECT_FLOAT_EQ(waiting.CacheTransform->Position().y, CharacterCageAi::LoweredY);
}

TEST_F(ItemRunScene, AFoundCageKeepsItsCharacterAndGoesOnceWithOneEffect) {
    PrefabElement& cage = Place("characterCageFinded", 40.0f);
    m_game.Step();
    ASSERT_EQ(m_listener->Cages, std::vector<CharacterCageAi*>{&CageAi(cage)});
    // Unlike the unfound character's cage, this one stays at the height where it was placed.
    EXPECT_FLOAT_EQ(cage.CacheTransform->Position().y, 0.0f) << "the found character waits in its cage";
    EXPECT_FALSE(CageAi(cage).HasHide());

    const int effects = EggEffects();
    // The second call must find the cage already hidden and do nothing; a second effect would
    // raise the count by 2.
    CageAi(cage).HideCage();
    CageAi(cage).HideCage();
    EXPECT_EQ(EggEffects(), effects + 1);
    EXPECT_FLOAT_EQ(cage.CacheTransform->Position().y, CharacterCageAi::HiddenY);
}

} // namespace
