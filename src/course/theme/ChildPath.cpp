/*
 * Resolves a slash-separated path one level at a time, in live objects or in the JSON tree of a
 * template. Both Find overloads hand Walk a lambda that picks one child for one segment, while
 * Walk splits the path and stops at the first miss. The lambdas have to choose alike, by index or
 * by the first child of that name, or a theme would tint one part in the template and another in
 * the copy.
 */
#include "course/theme/ChildPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <charconv>
#include <optional>
#include <string>

namespace childpath {
namespace {

// The child index of a "#n" segment.
std::optional<int> IndexOf(std::string_view segment) {
    if (segment.size() < 2 || segment.front() != '#') {
        return std::nullopt;
    }
    int index = -1;
    const auto [end, error] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
    // from_chars stops at the first character that is no digit without reporting an error, so the
    // end check is what rejects "#2x"; "#-1" parses and falls to the sign check. A rejected
    // segment is then searched for as a name.
    if (error != std::errc() || end != segment.data() + segment.size() || index < 0) {
        return std::nullopt;
    }
    return index;
}

// Calls `step(node, segment)` for each segment of `path`, stopping at the first null.
template <class Node, class Step>
Node* Walk(Node* node, std::string_view path, Step step) {
    // For "#0/#1" the first step takes "#0" from the root and the second takes "#1" from what that
    // gave. An empty path runs no step and returns the starting node.
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        node = step(*node, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

} // namespace

engine::GameObject* Find(engine::GameObject& root, std::string_view path) {
    return Walk(&root, path, [](engine::GameObject& node, std::string_view segment) -> engine::GameObject* {
        const engine::Transform& transform = node.GetTransform();
        if (const std::optional<int> index = IndexOf(segment)) {
            return *index < transform.ChildCount() ? transform.GetChild(*index)->GetGameObject() : nullptr;
        }
        for (const engine::Transform* child : transform.Children()) {
            if (child->GetGameObject()->Name() == segment) {
                return child->GetGameObject();
            }
        }
        return nullptr;
    });
}

nlohmann::json* Find(nlohmann::json& root, std::string_view path) {
    return Walk(&root, path, [](nlohmann::json& node, std::string_view segment) -> nlohmann::json* {
        // On a value that is no object find gives end(), so a malformed node ends the walk with
        // null instead of an exception.
        const auto children = node.find("Children");
        if (!node.is_object() || children == node.end() || !children->is_array()) {
            return nullptr;
        }
        if (const std::optional<int> index = IndexOf(segment)) {
            return static_cast<std::size_t>(*index) < children->size()
                       ? &(*children)[static_cast<std::size_t>(*index)]
                       : nullptr;
        }
        for (nlohmann::json& child : *children) {
            if (const auto name = child.find("Name");
                name != child.end() && name->is_string() && name->get_ref<const std::string&>() == segment) {
                return &child;
            }
        }
        return nullptr;
    });
}

} // namespace childpath
