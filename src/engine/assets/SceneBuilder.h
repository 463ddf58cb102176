// Builds game objects from the object trees of scene and prefab files:
// name, tag, layer, active flag, transform, components by registered type name with
// their fields, and children in order, at most 64 levels deep. A node naming a "Prefab" is
// built from that prefab, with the node's name, transform and active flag when it gives
// them (generated lists sit in hand-made layouts so). Objects of one build wake together.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

class GameObject;
class Resources;
class Transform;
class World;

class SceneBuilder {
public:
    // Builds "Scenes/<name>" into the world's active scene.
    static void LoadScene(World& world, Resources& resources, std::string_view sceneName);
    // A new copy of the prefab at the asset path, under `parent` (or at the root).
    static GameObject* Instantiate(World& world, Resources& resources, std::string_view prefabPath,
                                   Transform* parent = nullptr);
    // A new copy of an object tree; `context` names its file in error messages.
    static GameObject* Instantiate(World& world, const nlohmann::json& tree, std::string_view context,
                                   Transform* parent = nullptr);
};

} // namespace engine
