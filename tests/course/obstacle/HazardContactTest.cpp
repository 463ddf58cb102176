// The contacts of the hazards that act on their own side: a shark or a mammoth reports the
// character it meets and dies to a thrown item, a monkey buff or a dinosaur's rock; a rock or
// a skeleton bone that anything of the course knocks sets off its effect and thud and goes out
// of sight until its package puts it back on return.
#include "course/CourseFixture.h"
#include "course/obstacle/BeastCollider.h"
#include "course/obstacle/KnockAwayCollider.h"
#include "engine/physics/SphereCollider.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/observers/NormalObserver.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

namespace {

using coursetest::CourseTest;

// What the beasts, the effects and the sounds tell the rest of the game.
struct HazardListener final : NormalObserver {
    // Subscribes to all six messages at once, so a test can also show that a contact caused no
    // report, effect or sound.
    HazardListener() {
        On<MessageType::SharkColliderCharacter, &HazardListener::Shark>();
        On<MessageType::SharkDead, &HazardListener::SharkDead>();
        On<MessageType::MammothColliderCharacter, &HazardListener::Mammoth>();
        On<MessageType::MammothDead, &HazardListener::MammothDead>();
        On<MessageType::EffectAdd, &HazardListener::Effect>();
        On<MessageType::SoundChange, &HazardListener::Sound>();
    }
    // EventHandler::Of needs the message and the handler at compile time, so both are template
    // arguments; this also keeps the message registered and the message the handler is made for
    // from differing.
    template <MessageType Message, auto Handler>
    void On() {
        AddEventHandler(Message, EventHandler::Of<Message, Handler>(this));
    }
    void Shark(SharkColliderCharacterEventArgs& e) { Met.push_back({"shark", e.SharkId, e.Collider}); }
    // A death is recorded by id alone; the null collider lets deaths share the Report type with
    // meetings.
    void SharkDead(SharkDeadEventArgs& e) { Dead.push_back({"shark", e.SharkId, nullptr}); }
    void Mammoth(MammothColliderCharacterEventArgs& e) {
        Met.push_back({"mammoth", e.MammothId, e.Collider});
    }
    void MammothDead(MammothDeadEventArgs& e) { Dead.push_back({"mammoth", e.MammothId, nullptr}); }
    // Copies the place and rotation out of the pooled effect when it is announced, so later
    // changes to that copy can't alter what is compared.
    void Effect(EffectAddEventArgs& e) {
        Effects.push_back({e.EffectName, e.KeepTime, e.NewEffect->CacheTransform->Position(),
                           e.NewEffect->CacheTransform->Rotation()});
    }
    void Sound(AudioChangeEventArgs& e) { Sounds.push_back(e.AudioId); }

    // One type serves both beasts and both kinds of report; Beast tells whose id it is, which
    // matters because each beast has its own.
    struct Report {
        std::string Beast;
        int Id;
        engine::Collider* Collider;
    };
    struct Shown {
        std::string Name;
        float Time;
        glm::vec3 Position;
        glm::quat Rotation;
    };
    std::vector<Report> Met;
    std::vector<Report> Dead;
    std::vector<Shown> Effects;
    std::vector<std::string> Sounds;
};

// Each of these must set off both the rock and a bone. They are tried one after another on reused
// copies, so each round also proves that the last return restored the obstacle.
constexpr const char* KnockTags[] = {"Character",          "Crab",    "Bull", "DinoRock",
                                     "MonkeyBuffCollider", "ItemBody"};
constexpr const char* HarmlessTags[] = {"Untagged", "Meteor", "CharacterController", "Tree"};

class HazardContactTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        WriteTemplate("Prefab/Effect/spark", R"({"Name": "spark", "Tag": "Effect"})");
        // The effect name, its time and the sound are set on the collider in the template, so the
        // values 2.5 and CharacterHitStone expected below come from here and have to be changed
        // together.
        WriteTemplate("Prefab/Obstacle/rockS", R"({"Name": "rockS", "Tag": "Obstacle", "Children": [
            {"Name": "body", "Tag": "RockS", "Transform": {"Position": [0, 0.5, 0]}, "Components": [
              {"Type": "SphereCollider", "Radius": 0.7, "IsTrigger": true},
              {"Type": "RockCollider", "ColliderEffectName": "spark", "ColliderEffectTime": 2.5,
               "ColliderAudioType": "CharacterHitStone"}]}]})");
        // The same hit object is put under the skull and under the ribs, so a knock on one can be
        // told from a knock on both. Its 1.5 and CharacterDrop differ from the rock's values.
        const std::string bone = R"({"Name": "hit", "Tag": "SkeletonsBody", "Components": [
              {"Type": "SphereCollider", "Radius": 0.5, "IsTrigger": true},
              {"Type": "SkeletonCollider", "ColliderEffectName": "spark", "ColliderEffectTime": 1.5,
               "ColliderAudioType": "CharacterDrop"}]})";
        WriteTemplate("Prefab/Obstacle/skeletons",
                      R"({"Name": "skeletons", "Tag": "Skeletons", "Children": [{"Name": "body", "Children": [
            {"Name": "skull", "Transform": {"Position": [-0.6, 0.45, 0.3]}, "Children": [)" +
                          bone + R"(]},
            {"Name": "ribs", "Transform": {"Position": [0.3, 0.25, 0]}, "Children": [)" +
                          bone + R"(]}]}]})");
        // With one copy of each obstacle, a second Load after the return must give the same
        // object, which the tests rely on when they keep references to its children.
        Pools({Pool("spark", ObjectType::Effect, 8, "Prefab/Effect/spark"),
               Pool("rockS", ObjectType::Obstacle, 1, "Prefab/Obstacle/rockS"),
               Pool("skeletons", ObjectType::Obstacle, 1, "Prefab/Obstacle/skeletons")});
        Effects();
        // Created last, so the lists hold only what the tests themselves cause.
        m_heard = std::make_unique<HazardListener>();
    }
    void TearDown() override {
        // The listener is dropped while the base's set-up still stands, since its handlers were
        // registered against it.
        m_heard.reset();
        CourseTest::TearDown();
    }

    engine::Collider* Other(const char* tag, const glm::vec3& position) {
        engine::GameObject* other = World().CreateGameObject(tag);
        other->SetTag(tag);
        other->GetTransform().SetPosition(position);
        auto* collider = other->AddComponent<engine::SphereCollider>();
        // The radius fixes the bounds at 0.5 to each side of the given position, which the rock
        // test uses to work out the contact point.
        collider->SetRadius(0.5f);
        return collider;
    }
    // The path is relative to the obstacle's root, with slashes between levels. A path that
    // matches no child would be dereferenced as null, so it must fit the templates in SetUp.
    static engine::Transform& Child(PrefabElement& element, const char* path) {
        return element.CacheObj->FindChild(path)->GetTransform();
    }
    template <class T>
    static T& On(engine::Transform& transform) {
        return *transform.GetGameObject()->GetComponent<T>();
    }

    std::unique_ptr<HazardListener> m_heard;
};

TEST_F(HazardContactTest, ABeastReportsTheCharacterItMeetsAndDiesToItemsBuffsAndDinosaurRocks) {
    struct Case {
        const char* Tag;
        bool Meets;
        bool Dies;
    };
    const Case cases[] = {
        {"Character", true, false}, {"ItemBody", false, true}, {"MonkeyBuffCollider", false, true},
        {"DinoRock", false, true},  {"Crab", false, false},    {"Untagged", false, false}};
    engine::GameObject* beasts = World().CreateGameObject("beasts");
    // Both beasts sit on one object without a body or collider, because their contact methods are
    // called directly. The ids 3 and 5 differ so that a mixed-up report shows.
    auto* shark = beasts->AddComponent<SharkCollider>();
    auto* mammoth = beasts->AddComponent<MammothCollider>();
    shark->ObjectId = 3;
    mammoth->ObjectId = 5;
    for (const Case& c : cases) {
        // The listener lives for the whole test, so without clearing, the counts of one case would
        // add to the next.
        m_heard->Met.clear();
        m_heard->Dead.clear();
        engine::Collider* other = Other(c.Tag, glm::vec3(0.0f));
        shark->OnTriggerEnter(other);
        // The mammoth gets its contact as a collision and the shark as a trigger, so the two ways
        // in are covered with the same tags.
        mammoth->OnCollisionEnter(other);
        // Two reports mean one from each beast; the ids checked below make sure of which is which.
        ASSERT_EQ(m_heard->Met.size(), c.Meets ? 2u : 0u) << c.Tag;
        ASSERT_EQ(m_heard->Dead.size(), c.Dies ? 2u : 0u) << c.Tag;
        // A case fills at most one of the two lists, so one expected collider fits both: the other
        // object for meetings, null for deaths. For harmless tags both are empty and nothing is
        // compared.
        for (const auto& reports : {m_heard->Met, m_heard->Dead}) {
            for (const HazardListener::Report& r : reports) {
                EXPECT_EQ(r.Id, r.Beast == "shark" ? 3 : 5) << c.Tag << " " << r.Beast;
                EXPECT_EQ(r.Collider, c.Meets ? other : nullptr) << c.Tag;
            }
        }
    }
}

TEST_F(HazardContactTest, ARockKnockedByAnythingOfTheCourseBreaksOnceAndIsBackOnReturn) {
    for (const char* tag : KnockTags) {
        m_heard->Effects.clear();
        m_heard->Sounds.clear();
        PrefabElement* rock =
            Spawn(ObjectType::Obstacle).Load("rockS", {10.0f, 0.0f, 3.0f}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(rock, nullptr);
        engine::Transform& body = Child(*rock, "body");
        // Kept now, because the contact moves the body away, while the effect has to appear where
        // it was.
        const glm::vec3 centre = body.Position();
        // Met from the front and the left: the nearest point of its bounds is off the centre.
        engine::Collider* other = Other(tag, centre + glm::vec3(-1.0f, 0.0f, -0.6f));
        // The centre is (10, 0.5, 3) and the other stands at (9, 0.5, 2.4), so its box reaches
        // from 8.5 to 9.5 in x and from 1.9 to 2.9 in z. Clamping the centre to it gives the
        // contact (9.5, 0.5, 2.9).
        const engine::Bounds bounds = other->GetBounds();
        const glm::vec3 contact = glm::clamp(centre, bounds.Min, bounds.Max);
        On<RockCollider>(body).OnTriggerEnter(other);

        ASSERT_EQ(m_heard->Effects.size(), 1u) << tag;
        EXPECT_EQ(m_heard->Effects[0].Name, "spark");
        EXPECT_FLOAT_EQ(m_heard->Effects[0].Time, 2.5f);
        EXPECT_NEAR(glm::distance(m_heard->Effects[0].Position, centre), 0.0f, 1e-4f) << tag;
        // The effect must be turned by the direction between the contact and the centre, not by
        // the one between the two centres. The absolute value accepts the negated quaternion,
        // which is the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(m_heard->Effects[0].Rotation, Util::ColliderRotation(contact, centre))),
                    1.0f, 1e-5f)
            << tag;
        EXPECT_EQ(m_heard->Sounds, std::vector<std::string>{"CharacterHitStone"}) << tag;
        // This is a world position: the rock leaves for one fixed place, wherever it was loaded,
        // and its collider is off so that it can't be met there.
        EXPECT_EQ(body.Position(), glm::vec3(0.0f, -1000.0f, 0.0f)) << tag << ": out of sight";
        EXPECT_FALSE(On<engine::SphereCollider>(body).Enabled()) << tag;

        Spawn(ObjectType::Obstacle).Unload(rock);
        // The local position is back as soon as the rock is returned, before any new Load.
        EXPECT_EQ(body.LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f)) << tag << ": back on return";
        // Asserting the same copy keeps the body reference valid for the collider check that
        // follows.
        ASSERT_EQ(Spawn(ObjectType::Obstacle).Load("rockS", {30.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0)),
                  rock);
        EXPECT_TRUE(On<engine::SphereCollider>(body).Enabled()) << tag << ": meets the runners again";
        Spawn(ObjectType::Obstacle).Unload(rock);
        // The next round loads its rock at the same place, so the knocking object is removed
        // before it could touch that one.
        World().Destroy(other->GetGameObject());
        Step();
    }
}

TEST_F(HazardContactTest, OtherTagsLeaveRocksAndBonesAlone) {
    PrefabElement* rock =
        Spawn(ObjectType::Obstacle).Load("rockS", {10.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    PrefabElement* skeletons =
        Spawn(ObjectType::Obstacle).Load("skeletons", {20.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(skeletons, nullptr);
    for (const char* tag : HarmlessTags) {
        engine::Collider* other = Other(tag, {10.0f, 0.5f, 0.0f});
        // The rock is met by a collision and the bone by a trigger, the reverse of the tests where
        // they are knocked, so between them both contact methods of both obstacles are called.
        On<RockCollider>(Child(*rock, "body")).OnCollisionEnter(other);
        On<SkeletonCollider>(Child(*skeletons, "body/skull/hit")).OnTriggerEnter(other);
    }
    EXPECT_TRUE(m_heard->Effects.empty());
    EXPECT_TRUE(m_heard->Sounds.empty());
    // Effects and sounds could be missing while the obstacle still went out of sight, so the
    // places are checked as well.
    EXPECT_EQ(Child(*rock, "body").LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(Child(*skeletons, "body/skull").LocalPosition(), glm::vec3(-0.6f, 0.45f, 0.3f));
}

TEST_F(HazardContactTest, AKnockedBoneSinksAloneAndTheSkeletonsAreWholeOnReturn) {
    for (const char* tag : KnockTags) {
        m_heard->Effects.clear();
        m_heard->Sounds.clear();
        PrefabElement* skeletons =
            Spawn(ObjectType::Obstacle).Load("skeletons", {20.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(skeletons, nullptr);
        engine::Transform& hit = Child(*skeletons, "body/skull/hit");
        // The hit object has no offset of its own, so this is the skull's place, (19.4, 0.45, 0.3)
        // for a skeleton loaded at x 20.
        const glm::vec3 centre = hit.Position();
        On<SkeletonCollider>(hit).OnCollisionEnter(Other(tag, centre + glm::vec3(0.0f, 0.0f, 1.0f)));

        ASSERT_EQ(m_heard->Effects.size(), 1u) << tag;
        EXPECT_FLOAT_EQ(m_heard->Effects[0].Time, 1.5f);
        EXPECT_NEAR(glm::distance(m_heard->Effects[0].Position, centre), 0.0f, 1e-4f) << tag;
        EXPECT_EQ(m_heard->Sounds, std::vector<std::string>{"CharacterDrop"}) << tag;
        // The knock is on the hit object but its parent, the skull, is what sinks: the local
        // height becomes -100 while x and z stay. A rock differs, as it moves itself and to a
        // fixed world position.
        EXPECT_EQ(Child(*skeletons, "body/skull").LocalPosition(), glm::vec3(-0.6f, -100.0f, 0.3f)) << tag;
        // The ribs carry the same collider and settings, so their unchanged place shows that a
        // knock reaches only the bone above the hit object.
        EXPECT_EQ(Child(*skeletons, "body/ribs").LocalPosition(), glm::vec3(0.3f, 0.25f, 0.0f)) << tag;
        EXPECT_EQ(Child(*skeletons, "body").LocalPosition(), glm::vec3(0.0f)) << tag;
        EXPECT_FALSE(On<engine::SphereCollider>(hit).Enabled()) << tag;

        Spawn(ObjectType::Obstacle).Unload(skeletons);
        EXPECT_EQ(Child(*skeletons, "body/skull").LocalPosition(), glm::vec3(-0.6f, 0.45f, 0.3f)) << tag;
        // Loaded at another x, yet it must be the same copy, or the hit reference would point at a
        // different skeleton than the one just shown.
        ASSERT_EQ(Spawn(ObjectType::Obstacle).Load("skeletons", {40.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0)),
                  skeletons);
        EXPECT_TRUE(On<engine::SphereCollider>(hit).Enabled()) << tag << ": meets the runners again";
        Spawn(ObjectType::Obstacle).Unload(skeletons);
    }
}

} // namespace
