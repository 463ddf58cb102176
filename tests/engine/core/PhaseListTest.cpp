// The frame's passes: which behaviours each pass visits, by the hooks their classes
// override and their enabled state, and the creation order kept while behaviours are
// enabled and disabled during a pass.
#include "engine/EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "support/Allocations.h"

#include <array>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using ::testing::ElementsAre;

class UpdateOnly final : public engine::Behaviour {
public:
    void Update() override {}
};

class NoHook final : public engine::Behaviour {
public:
    void Awake() override {}
};

// Overrides through its base.
class QuietRecorder final : public Recorder {};

class PrivateLateUpdate final : public engine::Behaviour {
private:
    void LateUpdate() override {}
};

class EveryFrameHook final : public engine::Behaviour {
public:
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
};

// How many behaviours the fixed, update and late passes visit.
using PassSizes = std::array<std::size_t, 3>;

PassSizes SizesOf(const engine::World& world) {
    return {world.PassSize(engine::FrameHook::FixedUpdate), world.PassSize(engine::FrameHook::Update),
            world.PassSize(engine::FrameHook::LateUpdate)};
}

PassSizes Minus(const PassSizes& a, const PassSizes& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

struct HookCase {
    const char* Name;
    std::function<engine::Behaviour*(engine::GameObject&)> Add;
    PassSizes Visited;
    friend void PrintTo(const HookCase& c, std::ostream* os) { *os << c.Name; }
};

class EnginePassMembership : public EngineTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(EnginePassMembership, APassVisitsOnlyStartedEnabledBehavioursThatOverrideItsHook) {
    const PassSizes before = SizesOf(World());
    engine::Behaviour* behaviour = GetParam().Add(*World().CreateGameObject("X"));
    EXPECT_EQ(Minus(SizesOf(World()), before), (PassSizes{0, 0, 0})) << "not started yet";
    Step();
    EXPECT_EQ(Minus(SizesOf(World()), before), GetParam().Visited) << "started";

    behaviour->SetEnabled(false);
    EXPECT_EQ(Minus(SizesOf(World()), before), (PassSizes{0, 0, 0})) << "disabled";
    behaviour->SetEnabled(true);
    EXPECT_EQ(Minus(SizesOf(World()), before), GetParam().Visited) << "enabled again";
    behaviour->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(Minus(SizesOf(World()), before), (PassSizes{0, 0, 0})) << "object deactivated";
    behaviour->GetGameObject()->SetActive(true);
    World().Destroy(behaviour);
    Step();
    EXPECT_EQ(Minus(SizesOf(World()), before), (PassSizes{0, 0, 0})) << "destroyed";
}

INSTANTIATE_TEST_SUITE_P(
    Classes, EnginePassMembership,
    ::testing::Values(
        HookCase{"UpdateOnly", [](engine::GameObject& o) { return o.AddComponent<UpdateOnly>(); }, {0, 1, 0}},
        HookCase{"EveryHook", [](engine::GameObject& o) { return o.AddComponent<Recorder>(); }, {1, 1, 1}},
        HookCase{"HooksOfItsBase",
                 [](engine::GameObject& o) { return o.AddComponent<QuietRecorder>(); },
                 {1, 1, 1}},
        HookCase{"PrivateOverride",
                 [](engine::GameObject& o) { return o.AddComponent<PrivateLateUpdate>(); },
                 {0, 0, 1}},
        HookCase{"NoFrameHook", [](engine::GameObject& o) { return o.AddComponent<NoHook>(); }, {0, 0, 0}},
        HookCase{"MadeByTheRegistry",
                 [](engine::GameObject& o) {
                     engine::ComponentRegistry::Register<UpdateOnly>("EngineUpdateOnly");
                     const auto* entry = engine::ComponentRegistry::Find("EngineUpdateOnly");
                     return static_cast<engine::Behaviour*>(o.AddComponent(entry->Create(), entry->Name));
                 },
                 {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

using EnginePassOrder = EngineTest;

TEST_F(EnginePassOrder, EnablingAndDisablingDuringAPassKeepsCreationOrder) {
    Recorder* a = AddRecorder("A");
    Recorder* b = AddRecorder("B");
    Recorder* c = AddRecorder("C");
    Recorder* d = AddRecorder("D");
    Step();
    b->SetEnabled(false);
    d->SetEnabled(false);
    Step(); // B and D leave the passes for good
    // A takes C out of the fixed pass and puts it back ahead of itself in the update pass.
    a->On("FixedUpdate", [&](Recorder& self) {
        self.Hooks.erase("FixedUpdate");
        c->SetEnabled(false);
    });
    a->On("Update", [&](Recorder& self) {
        self.Hooks.erase("Update");
        c->SetEnabled(true);
    });
    // C brings back B behind it and D ahead of it, and takes itself out and back in.
    c->On("Update", [&](Recorder& self) {
        self.Hooks.erase("Update");
        b->SetEnabled(true);
        d->SetEnabled(true);
        self.SetEnabled(false);
        self.SetEnabled(true);
    });
    TakeJournal();

    Step();

    EXPECT_THAT(TakeJournal(),
                ElementsAre("A.FixedUpdate", "C.OnDisable", "A.Update", "C.OnEnable", "C.Update",
                            "B.OnEnable", "D.OnEnable", "C.OnDisable", "C.OnEnable", "D.Update",
                            "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "D.LateUpdate"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate", "D.FixedUpdate",
                                           "A.Update", "B.Update", "C.Update", "D.Update", "A.LateUpdate",
                                           "B.LateUpdate", "C.LateUpdate", "D.LateUpdate"));
}

// A pool's copies are made asleep and woken during play, more at once than were ever awake
// together: their first wake (the Start queue, then the passes) and a later one grow nothing.
TEST_F(EnginePassOrder, WakingMadeBehavioursAllocatesNothing) {
    constexpr std::size_t Sleepers = 300;
    std::vector<engine::GameObject*> sleepers;
    for (std::size_t i = 0; i < Sleepers; ++i) {
        engine::GameObject* object = World().CreateGameObject("Sleeper");
        object->SetActive(false);
        object->AddComponent<EveryFrameHook>();
        sleepers.push_back(object);
    }
    Step(2);
    const PassSizes before = SizesOf(World());
    const auto wake = [&](bool active) {
        for (engine::GameObject* object : sleepers) {
            object->SetActive(active);
        }
        Step();
    };

    EXPECT_EQ(AllocationsDuring([&] { wake(true); }), 0) << "first wake";
    EXPECT_EQ(Minus(SizesOf(World()), before), (PassSizes{Sleepers, Sleepers, Sleepers}));
    wake(false);
    EXPECT_EQ(AllocationsDuring([&] { wake(true); }), 0) << "woken again";
}

} // namespace
} // namespace enginetest
