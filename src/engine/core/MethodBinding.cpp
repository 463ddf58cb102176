/*
 * Reads a method call from content, finds its target once and then makes the call as often as
 * asked. Load only copies names and the argument; Resolve turns them into a component handle and a
 * registry entry, and Invoke needs both. Mistakes in content throw at Load or Resolve, while a
 * target lost later only logs a warning.
 */
#include "engine/core/MethodBinding.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

const char* KindName(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::Int:
        return "an int";
    case ArgumentKind::Float:
        return "a float";
    case ArgumentKind::String:
        return "a string";
    case ArgumentKind::None:
        break;
    }
    return "nothing";
}

} // namespace

MethodBinding MethodBinding::Load(const FieldReader& fields) {
    MethodBinding binding;
    binding.Context = fields.Context();
    binding.Target = fields.GetOr<std::string>("Target", "");
    binding.ComponentType = fields.GetOr<std::string>("Component", "");
    binding.Method = fields.Get<std::string>("Method");
    int given = 0;
    if (fields.Has("Int")) {
        binding.Argument.Kind = ArgumentKind::Int;
        binding.Argument.Int = fields.Get<int>("Int");
        ++given;
    }
    if (fields.Has("Float")) {
        binding.Argument.Kind = ArgumentKind::Float;
        binding.Argument.Float = fields.Get<float>("Float");
        ++given;
    }
    if (fields.Has("String")) {
        binding.Argument.Kind = ArgumentKind::String;
        binding.Argument.String = fields.Get<std::string>("String");
        ++given;
    }
    // The kinds overwrite one another above, so the count is what reveals a second argument. With
    // none given the kind stays None.
    if (given > 1) {
        fields.Fail("Method", "has more than one of Int, Float and String");
    }
    return binding;
}

void MethodBinding::Resolve(GameObject& owner) {
    const auto fail = [this](std::string_view field, const std::string& problem) {
        throw ContentError(Context + ": field '" + std::string(field) + "' " + problem);
    };
    // Leading ".." steps go up from the owner (a button calling its screen), the rest down.
    GameObject* from = &owner;
    std::string_view path = Target;
    while (from && (path == ".." || path.starts_with("../"))) {
        const Transform* parent = from->GetTransform().Parent();
        from = parent ? parent->GetGameObject() : nullptr;
        // Drops "../", or a bare ".." at the end. "../../Panel" becomes "../Panel" and then
        // "Panel", two parents up; stepping above the root makes from null and ends the loop.
        path.remove_prefix(path.size() > 2 ? 3 : 2);
    }
    GameObject* target = !from || path.empty() ? from : from->FindChild(path);
    if (!target) {
        fail("Target", "names no object '" + Target + "' from '" + owner.Name() + "'");
    }
    // With no type asked for, every component is a candidate, so a failure is blamed on the
    // method, not the component.
    bool typeFound = ComponentType.empty();
    for (const auto& component : target->Components()) {
        if (!ComponentType.empty() && component->TypeName() != ComponentType) {
            continue;
        }
        typeFound = true;
        if (const MethodRegistry::Entry* entry = MethodRegistry::Find(*component, Method)) {
            // A method that takes nothing accepts any argument and ignores it. Otherwise kinds
            // must match exactly: an Int of 3 is refused by a float method. The first component
            // with the method decides, and later ones are not tried.
            if (entry->Takes != ArgumentKind::None && entry->Takes != Argument.Kind) {
                fail("Method", "'" + Method + "' takes " + KindName(entry->Takes) + " but is given " +
                                   KindName(Argument.Kind));
            }
            m_component = component.get();
            m_entry = entry;
            return;
        }
    }
    if (!typeFound) {
        fail("Component", "names no component '" + ComponentType + "' on '" + target->Name() + "'");
    }
    fail("Method", "names no method '" + Method + "' on '" + target->Name() + "'");
}

void MethodBinding::Invoke() const {
    Component* component = m_component.Get();
    // A component marked for destruction still resolves through its handle until it is freed, so
    // the mark is checked separately. A binding never resolved is skipped here too.
    if (!m_entry || !component || component->IsDestroyRequested()) {
        Log::Warning(Context + ": the target of '" + Method + "' is gone; the call is skipped");
        return;
    }
    m_entry->Invoke(*component, Argument);
}

} // namespace engine
