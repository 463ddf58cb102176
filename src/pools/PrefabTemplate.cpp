/*
 * Pairs a prefab's path with a pointer to its parsed tree and builds scene objects from it. The
 * tree belongs to the resources, so copying a template is cheap and parses nothing again.
 */
#include "pools/PrefabTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"

#include <stdexcept>

PrefabTemplate PrefabTemplate::Load(std::string_view assetPath) {
    return {std::string(assetPath), &engine::Resources::Get().LoadJson(assetPath)};
}

engine::GameObject* PrefabTemplate::Instantiate(engine::World& world, engine::Transform* parent) const {
    // A default template has no tree; throwing here comes before the pointer is dereferenced.
    if (Tree == nullptr) {
        throw std::logic_error("a pool template with no prefab loaded");
    }
    return engine::SceneBuilder::Instantiate(world, *Tree, engine::Resources::DisplayName(Path), parent);
}
