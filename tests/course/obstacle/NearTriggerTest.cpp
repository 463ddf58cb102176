// The trigger ahead of an obstacle: whatever of the runner's comes near (an animal, the
// monkey troop, the rock ride) starts the obstacle's animation once per spawn, however often
// it is entered, and again after the copy came back from its pool; the big buff (where it is
// told to ignore it) leaves it armed.
#include "course/CourseFixture.h"
#include "course/obstacle/NearTriggerCollider.h"
#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "frame/GlobalIntConst.h"
#include "frame/config/GameGlobalConfig.h"
#include "frame/context/GameContext.h"
#include "support/Must.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace coursetest {
namespace {

// One looping state and no transitions, so a start never shows as a change of state. What the
// tests read is the bool parameter, which stays as it was last written.
constexpr const char* TriggerController = R"({
  "Parameters": [{"Name": "trigger", "Type": "Bool"}, {"Name": "state", "Type": "Int"}],
  "States": [{"Name": "Idle", "Length": 1, "Loop": true}]})";

// The box spans x -12 to -8, y 0 to 2 and z -8 to 8 from its holder. For a copy shown at x 100
// that is x 88 to 92, which the physics test further down relies on.
constexpr const char* Near = R"({"Name": "near", "Tag": "NearTrigger",
  "Components": [{"Type": "BoxCollider", "Center": [-10, 1, 0], "Size": [4, 2, 16], "IsTrigger": true},
                 {"Type": "NearTriggerCollider"}]})";

// The animator sits on the root and the near trigger is its first child. Keep that order, since
// the trigger is looked up as child 0 of the holder.
std::string Watched(const char* name, const char* tag) {
    return std::string(R"({"Name": ")") + name + R"(", "Tag": ")" + tag +
           R"(", "Components": [{"Type": "Animator", "Controller": "Animators/Trigger"}], "Children": [)" +
           Near + R"(, {"Name": "body"}]})";
}

// The kinds that carry a near trigger, each re-armed by its own package.
struct Kind {
    const char* Pool;
    std::string Tree;
    // The near trigger's holder below the copy.
    const char* Holder;
};

// Tests pick entries by index (0 the crab, 1 the chomper), so new kinds belong at the end. The
// skeletons differ in shape: animator and near trigger sit one level down, under "watch", behind a
// sibling body.
const Kind Kinds[] = {
    {"crab", Watched("crab", "Crab"), ""},
    {"chomper", Watched("chomper", "Chomper"), ""},
    {"shark", Watched("shark", "Shark"), ""},
    {"skeletons",
     std::string(R"({"Name": "skeletons", "Tag": "Skeletons", "Children": [{"Name": "body"},
       {"Name": "watch", "Components": [{"Type": "Animator", "Controller": "Animators/Trigger"}], "Children": [)") +
         Near + "]}]}",
     "watch"},
};

class NearTriggerTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        // A fresh config for each test, so a BigTime left on by one test does not reach the next.
        GameContext::Current().Emplace<GameGlobalConfig>(GameGlobalConfig{});
        WriteContent("Animators/Trigger.json", TriggerController);
        std::vector<PrefabPoolParameter> pools;
        for (const Kind& kind : Kinds) {
            WriteTemplate(std::string("Prefab/Obstacle/") + kind.Pool, kind.Tree);
            pools.push_back(
                Pool(kind.Pool, ObjectType::Obstacle, 1, std::string("Prefab/Obstacle/") + kind.Pool));
        }
        // Comes after the loop, once every template that the pools name has been written.
        Pools(std::move(pools));
    }

    PrefabElement& Show(const Kind& kind) {
        PrefabElement* copy = Spawn(ObjectType::Obstacle)
                                  .Load(kind.Pool, {100.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return Must(copy, std::string("a copy of the pool ") + kind.Pool);
    }
    // The transform that carries the animator and the near trigger: the copy's own when the kind
    // names no holder, otherwise the child of that name.
    static engine::Transform& Holder(const PrefabElement& copy, const Kind& kind) {
        return *(*kind.Holder ? copy.CacheTransform->Find(kind.Holder) : copy.CacheTransform.Get());
    }
    static NearTriggerCollider& Trigger(const PrefabElement& copy, const Kind& kind) {
        engine::Transform& holder = Holder(copy, kind);
        return *holder.GetChild(0)->GetGameObject()->GetComponent<NearTriggerCollider>();
    }
    static bool Started(const PrefabElement& copy, const Kind& kind) {
        return Holder(copy, kind)
            .GetGameObject()
            ->GetComponent<engine::Animator>()
            ->GetBool(GlobalIntConst::Trigger);
    }
    // The collider is parked at y -50, far below the box, so that only a direct call to
    // OnTriggerEnter makes it a contact.
    engine::Collider* Other(const char* tag) {
        engine::GameObject* other = World().CreateGameObject(tag);
        other->SetTag(tag);
        other->GetTransform().SetPosition({0.0f, -50.0f, 0.0f});
        return other->AddComponent<engine::SphereCollider>();
    }
};

TEST_F(NearTriggerTest, EveryKindStartsOncePerSpawnAndAgainAfterItsReturn) {
    for (const Kind& kind : Kinds) {
        PrefabElement& copy = Show(kind);
        NearTriggerCollider& trigger = Trigger(copy, kind);
        engine::Collider* runner = Other("Character");
        EXPECT_FALSE(Started(copy, kind)) << kind.Pool;
        trigger.OnTriggerEnter(runner);
        EXPECT_TRUE(Started(copy, kind)) << kind.Pool;
        EXPECT_FALSE(trigger.IsArmed());

        // The flag is cleared by hand because a second start would otherwise be invisible: it
        // would set to true what is already true.
        Holder(copy, kind)
            .GetGameObject()
            ->GetComponent<engine::Animator>()
            ->SetBool(GlobalIntConst::Trigger, false);
        // First the same collider again, then a new one: the trigger is spent for everyone, not
        // just for the collider that set it off.
        trigger.OnTriggerEnter(runner);
        trigger.OnTriggerEnter(Other("Character"));
        EXPECT_FALSE(Started(copy, kind)) << kind.Pool << ": once per spawn";

        Spawn(ObjectType::Obstacle).Unload(&copy);
        // Checked before the next load, so it is the return to the pool that has to re-arm the
        // trigger.
        EXPECT_TRUE(trigger.IsArmed()) << kind.Pool << ": re-armed on return";
        EXPECT_FALSE(Started(copy, kind));
        // The result is dropped: the test counts on the pool handing the same copy out again, so
        // `copy` and `trigger` still refer to the one shown.
        Show(kind);
        trigger.OnTriggerEnter(runner);
        EXPECT_TRUE(Started(copy, kind)) << kind.Pool << ": the next spawn starts again";
        Spawn(ObjectType::Obstacle).Unload(&copy);
    }
}

TEST_F(NearTriggerTest, AnyContactStartsItButTheBigBuffWhereItIsIgnored) {
    struct Case {
        const char* Tag;
        bool BigTime;
        bool IgnoreBigBuff;
        bool Starts;
    };
    // Only BigTime and IgnoreBigBuff together hold the start back, whatever the tag: "Character"
    // with BigTime alone starts it, with both it does not, and neither does "MonkeyBuffCollider".
    const Case cases[] = {
        {"Character", false, false, true}, {"CharacterController", false, false, true},
        {"Character", true, false, true},  {"Character", false, true, true},
        {"Character", true, true, false},  {"MonkeyBuffCollider", false, false, true},
        {"DinoRock", false, false, true},  {"MonkeyBuffCollider", true, true, false},
        {"Untagged", false, false, true},
    };
    const Kind& crab = Kinds[0];
    for (const Case& c : cases) {
        PrefabElement& copy = Show(crab);
        NearTriggerCollider& trigger = Trigger(copy, crab);
        // Set on every pass, because a reused copy could still carry the value of the case before.
        trigger.IgnoreBigBuff = c.IgnoreBigBuff;
        GameGlobalConfig::Instance()->BigTime = c.BigTime;
        trigger.OnTriggerEnter(Other(c.Tag));
        EXPECT_EQ(Started(copy, crab), c.Starts)
            << c.Tag << " big " << c.BigTime << " ignore " << c.IgnoreBigBuff;
        EXPECT_EQ(trigger.IsArmed(), !c.Starts);
        // Readies the copy for the next case. The fourth case starts the animation and the fifth
        // expects no start, so both the armed state and the animator's flag must be reset on the
        // way through the pool.
        Spawn(ObjectType::Obstacle).Unload(&copy);
    }
}

TEST_F(NearTriggerTest, ACharacterRunningIntoTheBoxStartsIt) {
    const Kind& chomper = Kinds[1];
    PrefabElement& copy = Show(chomper);
    engine::GameObject* runner = World().CreateGameObject("runner");
    runner->SetTag("Character");
    runner->AddComponent<engine::SphereCollider>();
    // Height 1 and z 3 already lie within the box, and x 60 is well short of its near side at 88.
    // The move to x 90 alone brings the contact, this time reported by the physics step rather
    // than by a direct call.
    runner->GetTransform().SetPosition({60.0f, 1.0f, 3.0f});
    RunFrame();
    EXPECT_FALSE(Started(copy, chomper));
    runner->GetTransform().SetPosition({90.0f, 1.0f, 3.0f});
    RunFrame();
    EXPECT_TRUE(Started(copy, chomper));
}

} // namespace
} // namespace coursetest
