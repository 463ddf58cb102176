// Game code attached to animator states: called when its state is entered and left.
// Types register by name with StateBehaviourRegistry::Register<T>("Name"); controller
// files list them per state with their fields (read by an optional Load(const FieldReader&)).
#pragma once

#include "engine/anim/AnimatorStateInfo.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
class FieldReader;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

class StateBehaviourRegistry {
public:
    using Factory = std::unique_ptr<StateMachineBehaviour> (*)(const FieldReader&);

    template <class T>
    static void Register(std::string_view name) {
        Add(name, [](const FieldReader& fields) -> std::unique_ptr<StateMachineBehaviour> {
            auto behaviour = std::make_unique<T>();
            if constexpr (requires(T & t) { t.Load(fields); }) {
                behaviour->Load(fields);
            }
            return behaviour;
        });
    }

    static bool Has(std::string_view name);
    // A new behaviour of the type named by the "Type" field, loaded from the other fields;
    // an unknown type is a ContentError.
    static std::unique_ptr<StateMachineBehaviour> Create(const FieldReader& fields);

private:
    static void Add(std::string_view name, Factory factory);
};

} // namespace engine
