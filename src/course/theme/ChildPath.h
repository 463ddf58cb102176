// Paths to the part of a pooled copy that a theme kind re-skins, the same in a live copy
// and in its template's object tree: "" is the copy itself, segments are separated by '/',
// "#n" is the n-th child (from 0) and any other segment the child of that name.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
class GameObject;
}

namespace childpath {

// The object at `path` below `root`; null when there is none.
engine::GameObject* Find(engine::GameObject& root, std::string_view path);
// The object node at `path` below the tree `root`; null when there is none.
nlohmann::json* Find(nlohmann::json& root, std::string_view path);

} // namespace childpath
