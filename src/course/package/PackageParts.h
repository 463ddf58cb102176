// How the packages find the parts of a pooled copy (a child by index, a component on a
// child) and put them back. A template that lacks a part is content's fault: the first
// copy of each pool that misses it writes one line, and the package goes on without it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

struct PrefabElement;

namespace packageparts {

// The child of that index, null when the copy (or the child) is missing.
engine::Transform* Child(engine::Transform* parent, int index);
engine::Transform* Child(const PrefabElement& element, int index);

// Writes "<pool>: the copy has no <part>" once per pool and part.
void LogMissing(const PrefabElement& element, std::string_view part);

// The component on `object`, else null with the line above.
template <class T>
T* Part(engine::Transform* object, const PrefabElement& element, std::string_view part) {
    T* found = object ? object->GetGameObject()->GetComponent<T>() : nullptr;
    if (found == nullptr) {
        LogMissing(element, part);
    }
    return found;
}

// Every child of `parent`, in order.
void Children(engine::Transform* parent, std::vector<engine::Handle<engine::Transform>>& out);
void MoveAll(const std::vector<engine::Handle<engine::Transform>>& parts, const glm::vec3& localPosition);
// Moves each part to the local y given, keeping its x and z.
void LowerAll(const std::vector<engine::Handle<engine::Transform>>& parts, float localY);

} // namespace packageparts
