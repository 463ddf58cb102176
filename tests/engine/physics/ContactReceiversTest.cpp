// Which behaviours of an object hear its contacts: those whose class overrides a contact
// callback (or whose class was not known when made), in the order they were attached;
// destroyed ones drop out, and one added by a contact callback hears that contact too.
#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using enginetest::EngineTest;

// Notes "<Label>.OnTriggerEnter" in the shared journal and runs a hook.
class Listener : public engine::Behaviour {
public:
    explicit Listener(std::string label = "Listener") : Label(std::move(label)) {}
    void OnTriggerEnter(engine::Collider* /*other*/) override {
        enginetest::Journal().push_back(Label + ".OnTriggerEnter");
        if (Hook) {
            Hook(*this);
        }
    }
    std::string Label;
    std::function<void(Listener&)> Hook;
};

// Overrides only per-frame hooks.
class Deaf final : public engine::Behaviour {
public:
    void Update() override {}
};

using ContactReceivers = EngineTest;

TEST_F(ContactReceivers, AreTheListeningBehavioursInAttachOrderAndDropTheDestroyed) {
    engine::GameObject* object = World().CreateGameObject("Zone");
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<Deaf>();
    auto* first = object->AddComponent<Listener>("First");
    // Made outside AddComponent<T>: its class is not known, so it listens.
    auto* unknown = object->AddComponent(std::make_unique<Deaf>(), "Deaf");
    auto* last = object->AddComponent<Listener>("Last");
    const std::vector<engine::Behaviour*> all{first, static_cast<engine::Behaviour*>(unknown), last};
    EXPECT_EQ(object->ContactReceivers(), all);

    World().Destroy(first);
    EXPECT_EQ(object->ContactReceivers(), all) << "a destroyed listener stays until the frame ends";
    Step();
    const std::vector<engine::Behaviour*> kept{static_cast<engine::Behaviour*>(unknown), last};
    EXPECT_EQ(object->ContactReceivers(), kept);
}

TEST_F(ContactReceivers, HearInOrderSkipTheDisabledAndIncludeOnesAddedByACallback) {
    engine::GameObject* zone = World().CreateGameObject("Zone");
    zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    auto* first = zone->AddComponent<Listener>("First");
    zone->AddComponent<Listener>("Off")->SetEnabled(false);
    zone->AddComponent<Listener>("Last");
    // Adding components while the contact is delivered grows the lists being walked.
    first->Hook = [](Listener& self) {
        self.Hook = nullptr;
        for (int i = 0; i < 8; ++i) {
            self.GetGameObject()->AddComponent<Listener>("Added");
        }
    };
    engine::GameObject* runner = World().CreateGameObject("Runner");
    runner->AddComponent<engine::SphereCollider>();
    enginetest::TakeJournal();
    Step();
    std::vector<std::string> expected{"First.OnTriggerEnter", "Last.OnTriggerEnter"};
    expected.insert(expected.end(), 8, "Added.OnTriggerEnter");
    EXPECT_EQ(enginetest::TakeJournal(), expected);
}

} // namespace
