// A call of a named method that content describes: the target object (a path from the
// owner: empty for the owner itself, leading ".." steps up to its parents), an optional component type, the
// method and its argument. Clip events and tween endings hold these; they resolve when their owner wakes.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MethodRegistry.h"

#include <string>

namespace engine {

class FieldReader;
class GameObject;

class MethodBinding {
public:
    // Reads {"Target": "Child/Path", "Component": "Type", "Method": "Name", "Int": 3}
    // ("Float" or "String" in place of "Int"; Target and Component may be left out).
    static MethodBinding Load(const FieldReader& fields);

    // Finds the method on the target below `owner`; a missing target, component or
    // method, or an argument of the wrong kind, is a ContentError naming the file and field.
    void Resolve(GameObject& owner);
    bool IsResolved() const { return m_entry != nullptr; }
    // Calls the method; a target freed since it was resolved logs one line and is skipped.
    void Invoke() const;

    std::string Target;
    std::string ComponentType;
    std::string Method;
    MethodArgument Argument;
    // Where the binding was read ("content/Animators/Hero.json.States[0].Events[1]").
    std::string Context;

private:
    Handle<Component> m_component;
    const MethodRegistry::Entry* m_entry = nullptr;
};

} // namespace engine
