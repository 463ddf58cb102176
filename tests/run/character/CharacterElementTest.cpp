// The character element's contacts and protections, its deaths and what they count, and
// the element cache's hand-out, checked on fixture models with the real records.

#include "data/RecordData.h"
#include "frame/bus/NotificationUtil.h"
#include "run/ai/CharacterCageAi.h"
#include "run/character/CharacterElementCache.h"
#include "run/character/CharacterFixture.h"
#include "run/state/RunCharacterState.h"

#include <array>

namespace {

// The base constructor has the records and models ready before a test runs. The elements are
// members of this class, so they are destroyed before the base's world.
class CharacterElementTest : public CharacterFixture {
protected:
    // A queue member of character `id` (found), as a join leaves it.
    CharacterElement& Member(int id = 0) {
        // The found flag belongs to the character's data and not to the element, so it is set
        // before Show, which dresses the animal by it. Elements with the same character id share
        // it.
        SetFinded(id, true);
        // The size is read before the new entry is added, so the elements get the ids 0, 1, 2 and
        // so on.
        m_elements.push_back(std::make_unique<CharacterElement>(id, static_cast<int>(m_elements.size()), 1.0f,
                                                                &World().Find("PoolRoot")->GetTransform(),
                                                                nullptr));
        CharacterElement& element = *m_elements.back();
        element.Show(glm::vec3(10.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
        // Joining comes after Show and raises the queue's count, which FreeUnfound leaves alone.
        element.AddToManager();
        return element;
    }
    // A free animal that has not been found, running under its AI.
    CharacterElement& FreeUnfound(int id) {
        SetFinded(id, false);
        m_elements.push_back(std::make_unique<CharacterElement>(id, static_cast<int>(m_elements.size()), 1.0f,
                                                                &World().Find("PoolRoot")->GetTransform(),
                                                                nullptr));
        CharacterElement& element = *m_elements.back();
        element.Show(glm::vec3(20.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
        return element;
    }
    static bool Dead(const CharacterElement& element) {
        return element.State.CurCharacterAnimatorState == CharacterAnimatorState::Dead;
    }
    static int Record(RecordDataType list, int index) {
        return DataManager::Instance()->GetRecordData()->GetIntArrayValue(list, index);
    }

    // Held by pointer, so references handed out by the helpers stay valid when the vector grows.
    std::vector<std::unique_ptr<CharacterElement>> m_elements;
};

TEST_F(CharacterElementTest, TheProtectionsDecideWhichContactsKill) {
    struct Case {
        TagType Tag;
        bool God, Big, ImmuneWater, GlobalGode;
        bool Dies;
    };
    // God and the global flag stop the contacts they are tried on except the ground edge. Big
    // stops rocks, animals, the bomb and the ground edge, but not the water hole or the water
    // edge. Water immunity helps against the two waters and the shark, not against a rock or
    // magma. A tree and an untagged object do no harm even without protection.
    const Case cases[] = {
        {TagType::RockS, false, false, false, false, true},
        {TagType::RockX, true, false, false, false, false},
        {TagType::RockM, false, true, false, false, false},
        {TagType::RockL, false, false, true, false, true},
        {TagType::RockS, false, false, false, true, false},
        {TagType::Crab, false, false, false, false, true},
        {TagType::Bull, false, true, false, false, false},
        {TagType::Magma, false, false, true, false, true},
        {TagType::Meteor, false, false, false, true, false},
        {TagType::Mammoth, false, false, false, false, true},
        {TagType::Chomper, true, false, false, false, false},
        {TagType::SkeletonsBody, false, false, false, false, true},
        {TagType::SpecialItemBomb, false, false, false, false, true},
        {TagType::SpecialItemBomb, false, true, false, false, false},
        {TagType::WaterHole, false, false, false, false, true},
        {TagType::WaterHole, false, true, false, false, true},
        {TagType::WaterHole, false, false, true, false, false},
        {TagType::WaterHole, true, false, false, false, false},
        {TagType::WaterEdge, false, false, false, false, true},
        {TagType::WaterEdge, false, true, false, false, true},
        {TagType::WaterEdge, false, false, true, false, false},
        {TagType::WaterEdge, true, false, false, false, false},
        {TagType::WaterEdge, false, false, false, true, false},
        {TagType::Shark, false, false, true, false, false},
        {TagType::Shark, false, true, false, false, false},
        {TagType::Shark, false, false, false, false, true},
        {TagType::Tree, false, false, false, false, false},
        {TagType::GroundEdge, false, false, false, false, true},
        {TagType::GroundEdge, true, false, false, false, true},
        {TagType::GroundEdge, false, false, false, true, true},
        {TagType::GroundEdge, false, true, false, false, false},
        {TagType::Untagged, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string tag(GlobalStringConst::GetString(c.Tag));
        SCOPED_TRACE(tag + " god " + std::to_string(c.God) + " big " + std::to_string(c.Big) + " water " +
                     std::to_string(c.ImmuneWater) + " global " + std::to_string(c.GlobalGode));
        GameGlobalConfig::Instance()->GlobalGode = c.GlobalGode;
        // A new animal for each row, since one that died in an earlier row would ignore this
        // contact.
        CharacterElement& element = Member();
        element.UpdateBuffTime(c.God, c.Big, c.ImmuneWater, false);
        element.Collider(TaggedCollider(c.Tag));
        EXPECT_EQ(Dead(element), c.Dies);
        EXPECT_EQ(element.State.IgnoreCollider, c.Dies) << "a dead animal ignores later contacts";
    }
    // The config is a singleton, so the flag is put back for the tests that follow.
    GameGlobalConfig::Instance()->GlobalGode = false;
}

TEST_F(CharacterElementTest, TheWaterBesideTheCourseKnocksOutTheQueuesRunnersButNotAFreeAnimal) {
    // An unfound free animal runs big, but big does not protect at the water edge, as the table
    // above shows. It is spared here because it has not joined the queue.
    CharacterElement& free = FreeUnfound(10);
    free.Collider(TaggedCollider(TagType::WaterEdge));
    EXPECT_FALSE(Dead(free));
    CharacterElement& member = Member();
    member.Collider(TaggedCollider(TagType::WaterEdge));
    EXPECT_TRUE(Dead(member));
}

TEST_F(CharacterElementTest, TheRockBuffProtectsLikeTheGodBuff) {
    CharacterElement& element = Member();
    // The arguments are god, big, water immunity and rock. The god argument is false, so GodTime
    // can come from the rock buff alone.
    element.UpdateBuffTime(false, false, false, true);
    EXPECT_TRUE(element.State.GodTime);
    element.Collider(TaggedCollider(TagType::Magma));
    EXPECT_FALSE(Dead(element));
}

TEST_F(CharacterElementTest, ABombCountsAsAChomperInTheDeathAndContactRecords) {
    constexpr int Entries = 9;
    // One array holds both lists: deaths in entries 0 to 8, contacts in 9 to 17.
    const auto snapshot = [] {
        std::array<int, 2 * Entries> values{};
        for (int i = 0; i < Entries; ++i) {
            values[static_cast<std::size_t>(i)] = Record(RecordDataType::CurColliderObjectDeadNumList, i);
            values[static_cast<std::size_t>(Entries + i)] =
                Record(RecordDataType::CurColliderObjectNumList, i);
        }
        return values;
    };
    const auto before = snapshot();
    Member().Collider(TaggedCollider(TagType::Chomper));
    const auto afterChomper = snapshot();
    // A second animal takes the bomb, because the first is dead and would not count it.
    Member().Collider(TaggedCollider(TagType::SpecialItemBomb));
    const auto afterBomb = snapshot();
    // Without this, a chomper that counted nothing and a bomb that counted nothing would agree and
    // pass.
    ASSERT_NE(before, afterChomper);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Differences are compared, not totals: if the chomper raised an entry by 1, the bomb must
        // raise that entry by 1 and leave the others as they were.
        EXPECT_EQ(afterBomb[i] - afterChomper[i], afterChomper[i] - before[i]) << "entry " << i;
    }
}

TEST_F(CharacterElementTest, AProtectedAnimalCountsTheContactOnlyForObstaclesThatDoNotReactThemselves) {
    // Sums the nine entries, so the test does not depend on which entry an obstacle uses.
    const auto contacts = [] {
        int sum = 0;
        for (int i = 0; i < 9; ++i) {
            sum += Record(RecordDataType::CurColliderObjectNumList, i);
        }
        return sum;
    };
    CharacterElement& big = FreeUnfound(10);
    // The protection comes from running free and unfound; no buff is set here.
    ASSERT_TRUE(big.State.BigTime) << "a free unfound animal runs big";
    const int start = contacts();
    big.Collider(TaggedCollider(TagType::RockS));
    big.Collider(TaggedCollider(TagType::Crab));
    EXPECT_EQ(contacts(), start + 2);
    // The bull is the obstacle that reacts itself, so the sum stays at start + 2.
    big.Collider(TaggedCollider(TagType::Bull));
    EXPECT_EQ(contacts(), start + 2);
    EXPECT_FALSE(Dead(big));
}

TEST_F(CharacterElementTest, AFreeUnfoundAnimalThatDiesLeavesTheQueueCountersAlone) {
    // One real member gives the counter a value that a wrong decrement would turn into 0.
    Member(0);
    RunCharacterState& counters = *Run().Character;
    ASSERT_EQ(counters.GetCharacterListNum(), 1);
    int posted = 0;
    struct Listener : NormalObserver {
        int* Count;
        void OnMinus(CharacterQueueMinusEventArgs&) { ++*Count; }
    } listener;
    // Count has no initial value, so it is set before the handler can be called.
    listener.Count = &posted;
    listener.AddEventHandler(
        MessageType::CharacterQueueMinus,
        EventHandler::Of<MessageType::CharacterQueueMinus, &Listener::OnMinus>(&listener));

    CharacterElement& free = FreeUnfound(10);
    // The water hole is chosen because this animal runs big, and big does not save it there.
    free.Collider(TaggedCollider(TagType::WaterHole));

    EXPECT_EQ(posted, 1) << "it posts its leave like a member";
    EXPECT_EQ(counters.GetCharacterListNum(), 1) << "but never joined, so the count stays";
    EXPECT_TRUE(Dead(free));
    EXPECT_EQ(free.ContainerObject.Transform()->Position(), glm::vec3(-100.0f, -100.0f, -1000.0f))
        << "its removal still parks it";
}

TEST_F(CharacterElementTest, ShowingDressesAFoundAnimalForItsCageAndLetsAnUnfoundOneRunFree) {
    // The cages are declared before the elements that are shown with them, so they are destroyed
    // after them.
    CharacterCageAi foundCage(nullptr, true);
    CharacterCageAi unfoundCage(nullptr, false);
    SetFinded(20, true);
    SetFinded(30, false);
    engine::Transform* root = &World().Find("PoolRoot")->GetTransform();
    CharacterElement found(20, 0, 1.0f, root, nullptr);
    CharacterElement unfound(30, 1, 1.0f, root, nullptr);
    found.Show(glm::vec3(5.0f, 0.0f, 1.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &foundCage);
    unfound.Show(glm::vec3(6.0f, 0.0f, 2.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &unfoundCage);

    EXPECT_FALSE(found.State.BigTime);
    EXPECT_FALSE(foundCage.HasHide()) << "the cage stands for a found animal until it is caught";
    EXPECT_TRUE(unfound.State.BigTime);
    EXPECT_TRUE(unfoundCage.HasHide());
    // Counts shown animals, not members: neither has joined yet.
    EXPECT_EQ(Run().Character->GetCharacterShowNum(), 2);
    found.AddToManager();
    // Joining is the catch that hides the cage; Show alone left it standing.
    EXPECT_TRUE(foundCage.HasHide());
    EXPECT_EQ(found.State.ControlState, CharacterContainerState::GameControlState);
    found.Hide();
    unfound.Hide();
    // Hide lowers the count for the animal that joined as well as for the free one.
    EXPECT_EQ(Run().Character->GetCharacterShowNum(), 0);
}

TEST_F(CharacterElementTest, TheCacheHandsOutOnlyFreeNewElementsOfTheAskedFoundState) {
    Run().Theme->CurThemeType = ThemeType::ThemeCity;
    CharacterElementCache cache(6, 1.0f, nullptr);
    cache.FirstInitHeadCharacter();
    // Six asked for plus the start character, which sits at index 0.
    ASSERT_EQ(cache.Size(), 7);
    ASSERT_EQ(cache.LastRestCharacterList.size(), 1u);
    EXPECT_EQ(cache.LastRestCharacterList.front(), cache.GetCharacterElement(0));
    for (int id = 1; id < cache.Size(); ++id) {
        // Even indices become found and odd ones unfound. The flag is kept per character, so
        // elements of one character would share the last value written.
        SetFinded(cache.GetCharacterElement(id)->CharacterId, id % 2 == 0);
    }
    // Makes the start character fit the request for a found one, so the loop below shows that it
    // is held back for another reason.
    SetFinded(cache.GetCharacterElement(0)->CharacterId, true);
    bool anyUnfound = false;
    // Nothing is shown between the rounds, so twenty calls meet the same state and give a varying
    // choice room to go wrong.
    for (int round = 0; round < 20; ++round) {
        CharacterElement* element = cache.GetUnActivityCharacter(true);
        ASSERT_NE(element, nullptr);
        EXPECT_NE(element->Id, 0) << "the start character is never handed out";
        EXPECT_TRUE(element->IsFinded());
    }
    for (int id = 1; id < cache.Size(); ++id) {
        CharacterElement& element = *cache.GetCharacterElement(id);
        if (element.IsFinded()) {
            element.Show(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
        }
        // Read back from the elements and not assumed from the odd indices, because the start
        // character's flag was written last and may have changed another element's answer.
        anyUnfound = anyUnfound || !element.IsFinded();
    }
    EXPECT_EQ(cache.GetUnActivityCharacter(true), nullptr) << "every found new element is shown";
    // Showing the found ones must not use up the others: an unfound element is handed out if there
    // is one, and null comes back if not.
    EXPECT_EQ(cache.GetUnActivityCharacter(false) != nullptr, anyUnfound);
    // The last index is Size() - 1 = 6, so 7 and -1 both lie just outside and give null.
    EXPECT_EQ(cache.GetCharacterElement(cache.Size()), nullptr);
    EXPECT_EQ(cache.GetCharacterElement(-1), nullptr);
    cache.DestoryCache();
}

} // namespace
