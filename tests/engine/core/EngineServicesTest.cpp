// Each engine's objects reach that engine's modules, whichever engine was made last:
// widgets and UI hit areas join its UI registry, tweens its animation phase, colliders
// and bodies its physics world; an engine made after another ended does the same.
#include "engine/Engine.h"
#include "engine/anim/TweenPosition.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Sprite.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row for each way a component joins a module: Add puts the component on an object, and Holds
// probes a given engine for it. Plain function pointers are enough because the table uses only
// free functions and lambdas without captures.
struct JoinCase {
    const char* Name;
    void (*Add)(engine::GameObject& object);
    // Whether the module of `engine` that the component joins holds the one on `object`.
    bool (*Holds)(engine::Engine& engine, engine::GameObject& object);
    // GoogleTest finds this by argument-dependent lookup, so a failure prints the case's name
    // instead of the struct's raw bytes.
    friend void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.Name; }
};

// T is the element type of the module's list, not the class that was added: a Sprite is looked up
// as a Widget, so GetComponent returns it through its base and the pointers can be compared
// directly.
template <class T>
bool Lists(const std::vector<T*>& members, engine::GameObject& object) {
    return std::ranges::find(members, object.GetComponent<T>()) != members.end();
}

// The duration is long on purpose. A probe advances the animation by 0.25, so even the three
// probes that the outer engine gets in the nested test cover 0.75 of 100, and the tween is still
// running at the last one.
void AddTween(engine::GameObject& object) {
    engine::TweenPosition* tween = object.AddComponent<engine::TweenPosition>();
    tween->Duration = 100.0f;
    tween->To = glm::vec3(1.0f, 0.0f, 0.0f);
    tween->PlayForward();
}

// A tween moves on only when its engine's animation phase holds it.
bool AnimatesTween(engine::Engine& engine, engine::GameObject& object) {
    // Held by reference, so the second Factor() call reads the tween as it stands after the
    // advance.
    const engine::TweenPosition& tween = *object.GetComponent<engine::TweenPosition>();
    const float before = tween.Factor();
    engine.GetAnimation().Advance(0.25f, 0.25f);
    // Exact float comparison is right here: a tween that nobody advanced returns the very same
    // value.
    return tween.Factor() != before;
}

// Casts along +z from 5 units in front of the object over a length of 10, so for an object at the
// origin the ray runs from z = -5 to z = 5. Comparing the hit object matters: nothing moves the
// two objects of the nested test apart, so a ray for one may well strike the other.
bool RayHits(engine::Engine& engine, engine::GameObject& object) {
    engine::RaycastHit hit;
    const glm::vec3 from = object.GetTransform().Position() - glm::vec3(0.0f, 0.0f, 5.0f);
    return engine.GetPhysics().Raycast(from, {0.0f, 0.0f, 1.0f}, 10.0f, engine::Physics::AllLayers, hit) &&
           hit.Collider->GetGameObject() == &object;
}

// A body falls only when its engine's physics world steps it.
bool StepMoves(engine::Engine& engine, engine::GameObject& object) {
    // A copy taken before the step. The probe moves the body for good, so each call compares with
    // where the last one left it, not with the starting height.
    const float before = object.GetTransform().Position().y;
    engine.GetPhysics().Step(0.1f);
    return object.GetTransform().Position().y < before;
}

// Holds no engine of its own, because the number of engines and the order of their lives are what
// the tests vary.
class EngineServicesJoin : public ::testing::TestWithParam<JoinCase> {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }

    // Only the data path differs from the defaults. The TempDir must outlive the engine that uses
    // it, so the tests declare it first and it is destroyed last.
    static engine::EngineSettings Settings(const TempDir& data) {
        engine::EngineSettings settings;
        settings.DataPath = data.Path();
        return settings;
    }

    // Creates the object and adds the case's component in the given engine's world, which owns the
    // object; the reference must not be used after that engine ends.
    static engine::GameObject& Made(engine::Engine& engine, const char* name) {
        engine::GameObject& object = *engine.GetWorld().CreateGameObject(name);
        GetParam().Add(object);
        return object;
    }
};

TEST_P(EngineServicesJoin, AnEngineMadeInsideAnothersLifeLeavesTheOuterOneItsOwn) {
    const TempDir outerData;
    // A second directory keeps the two engines from sharing a data path.
    const TempDir innerData;
    engine::Engine outer(Settings(outerData));
    // Declared outside the inner scope so that the same object can be probed again after the inner
    // engine is gone.
    engine::GameObject* late = nullptr;
    {
        engine::Engine inner(Settings(innerData));
        // The inner engine is the newest at this point, so a component that joined the latest
        // engine instead of its object's own would land in the wrong module and fail the next two
        // checks.
        late = &Made(outer, "made in the outer world while the inner engine runs");
        engine::GameObject& own = Made(inner, "made in the inner world");
        EXPECT_TRUE(GetParam().Holds(outer, *late));
        EXPECT_FALSE(GetParam().Holds(inner, *late));
        EXPECT_TRUE(GetParam().Holds(inner, own));
        EXPECT_FALSE(GetParam().Holds(outer, own));
    }
    EXPECT_TRUE(GetParam().Holds(outer, *late)) << "the outer engine keeps it once the inner one ends";
}

TEST_P(EngineServicesJoin, AnEngineMadeAfterAnotherEndedHoldsItsOwn) {
    {
        const TempDir data;
        // The engine and its directory both end with this block, before the second engine is
        // constructed.
        engine::Engine first(Settings(data));
        EXPECT_TRUE(GetParam().Holds(first, Made(first, "first")));
    }
    const TempDir data;
    engine::Engine second(Settings(data));
    EXPECT_TRUE(GetParam().Holds(second, Made(second, "second")));
}

// The five rows run through both tests, and the last argument names each run after its row, as in
// Modules/EngineServicesJoin.AnEngineMadeAfterAnotherEndedHoldsItsOwn/Tween.
INSTANTIATE_TEST_SUITE_P(
    Modules, EngineServicesJoin,
    ::testing::Values(
        JoinCase{"Widget", [](engine::GameObject& o) { o.AddComponent<engine::Sprite>(); },
                 [](engine::Engine& e, engine::GameObject& o) {
                     return Lists<engine::Widget>(e.GetUi().Widgets(), o);
                 }},
        JoinCase{"UiHitArea", [](engine::GameObject& o) { o.AddComponent<engine::BoxCollider2D>(); },
                 [](engine::Engine& e, engine::GameObject& o) {
                     return Lists<engine::BoxCollider2D>(e.GetUi().Colliders(), o);
                 }},
        JoinCase{"Tween", AddTween, AnimatesTween},
        JoinCase{"Collider", [](engine::GameObject& o) { o.AddComponent<engine::BoxCollider>(); }, RayHits},
        JoinCase{"Rigidbody", [](engine::GameObject& o) { o.AddComponent<engine::Rigidbody>(); }, StepMoves}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
