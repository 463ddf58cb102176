// What a pool copies: a prefab's asset path and its object tree, parsed once by the
// content and kept for the engine's life. Pools build their copies from it; the theme
// changes hand pools a new one.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
class World;
} // namespace engine

struct PrefabTemplate {
    std::string Path;
    const nlohmann::json* Tree = nullptr;

    // The prefab at the asset path of the running engine's content; a missing or broken
    // file is a ContentError naming it.
    static PrefabTemplate Load(std::string_view assetPath);

    // A new copy of the tree under `parent` (or at the root), its components built and
    // awake; a tree that does not build is a ContentError naming the file.
    engine::GameObject* Instantiate(engine::World& world, engine::Transform* parent) const;
};
