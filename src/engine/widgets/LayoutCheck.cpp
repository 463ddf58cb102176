/*
 * Finds objects in a layout tree by walking a path one part at a time, and turns failures into a
 * ContentError. Find reports a missing child as null; Require and Get build on it, the first
 * gathering all failures into one message, the second stopping at its single path.
 */
#include "engine/widgets/LayoutCheck.h"

#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <charconv>
#include <string>

namespace engine {
namespace {

// The whole rest after "#" must be a number below the child count, so "#2x" and "#-1" give null. A
// lone "#" is looked up as a name. Among children sharing a name, the first wins.
Transform* Step(const Transform& parent, std::string_view part) {
    if (part.size() > 1 && part.front() == '#') {
        int index = -1;
        const auto [end, error] = std::from_chars(part.data() + 1, part.data() + part.size(), index);
        const bool whole = error == std::errc() && end == part.data() + part.size();
        return whole && index >= 0 && index < parent.ChildCount() ? parent.GetChild(index) : nullptr;
    }
    for (Transform* child : parent.Children()) {
        if (child->GetGameObject()->Name() == part) {
            return child;
        }
    }
    return nullptr;
}

std::string Missing(const GameObject& root, std::string_view path) {
    return "'" + root.Name() + "/" + std::string(path) + "'";
}

} // namespace

// An empty path gives the root itself. The walk stops at the first part that has no match.
GameObject* LayoutCheck::Find(const GameObject& root, std::string_view path) {
    const Transform* at = &root.GetTransform();
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        at = Step(*at, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at ? at->GetGameObject() : nullptr;
}

void LayoutCheck::Require(const GameObject& root, std::string_view layoutFile,
                          std::initializer_list<std::string_view> paths) {
    // Nothing is thrown inside the loop, so that one run names them all.
    std::string missing;
    for (const std::string_view path : paths) {
        if (!Find(root, path)) {
            missing += (missing.empty() ? "" : ", ") + Missing(root, path);
        }
    }
    if (!missing.empty()) {
        throw ContentError(std::string(layoutFile) + ": the layout lacks " + missing);
    }
}

GameObject& LayoutCheck::Get(const GameObject& root, std::string_view layoutFile, std::string_view path) {
    GameObject* found = Find(root, path);
    if (!found) {
        throw ContentError(std::string(layoutFile) + ": the layout lacks " + Missing(root, path));
    }
    return *found;
}

} // namespace engine
