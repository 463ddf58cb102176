/*
 * Keeps one table from type name to factory, which Add fills and which Has and Create search.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include "engine/assets/FieldReader.h"

#include <map>

namespace engine {
namespace {

// The table is built on first use, so a type can register during static initialisation whatever
// the order of the source files.
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void StateBehaviourRegistry::Add(std::string_view name, Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[std::string(name)] = factory;
}

bool StateBehaviourRegistry::Has(std::string_view name) {
    return Factories().contains(name);
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(const FieldReader& fields) {
    const std::string type = fields.Get<std::string>("Type");
    const auto it = Factories().find(type);
    if (it == Factories().end()) {
        fields.Fail("Type", "names an unknown state behaviour '" + type + "'");
    }
    return it->second(fields);
}

} // namespace engine
