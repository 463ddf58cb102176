#include "engine/assets/SceneBuilder.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

#include <string>

namespace engine {
namespace {

// How deep objects may nest in one file: far beyond any shipped tree, and shallow enough
// that a hostile file cannot exhaust the stack.
constexpr int MaxDepth = 64;

GameObject* Build(World& world, const FieldReader& node, Transform* parent, int depth) {
    if (depth > MaxDepth) {
        throw ContentError(node.Context() + ": objects nest deeper than " + std::to_string(MaxDepth) +
                           " levels");
    }
    GameObject* object = world.CreateGameObject(node.Get<std::string>("Name"), parent);
    const FieldReader self(node.Node(), node, " object '" + object->Name() + "'");
    object->SetTag(self.GetOr<std::string>("Tag", "Untagged"));
    object->SetLayer(self.GetOr<int>("Layer", 0));
    if (self.Has("Transform")) {
        const FieldReader t = self.Child("Transform");
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition(t.GetOr<glm::vec3>("Position", glm::vec3(0.0f)));
        transform.SetLocalEulerAngles(t.GetOr<glm::vec3>("Rotation", glm::vec3(0.0f)));
        transform.SetLocalScale(t.GetOr<glm::vec3>("Scale", glm::vec3(1.0f)));
    }
    for (const FieldReader& fields : self.Elements("Components")) {
        const std::string type = fields.Get<std::string>("Type");
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry) {
            fields.Fail("Type", "names an unknown component '" + type + "'");
        }
        Component* component = object->AddComponent(entry->Create(), entry->Name);
        if (entry->Load) {
            entry->Load(*component, FieldReader(fields.Node(), self, " component '" + type + "'"));
        }
    }
    for (const FieldReader& child : self.Elements("Children")) {
        Build(world, child, &object->GetTransform(), depth + 1);
    }
    // Applied last so that children are built under their parent's final state.
    object->SetActive(self.GetOr<bool>("Active", true));
    return object;
}

// Builds trees with waking held back; on a content error nothing half-built stays.
template <class F>
void Guarded(World& world, F&& build) {
    world.BeginLoading();
    try {
        build();
    } catch (...) {
        world.DiscardLoading();
        throw;
    }
    world.EndLoading();
}

} // namespace

void SceneBuilder::LoadScene(World& world, Resources& resources, std::string_view sceneName) {
    const std::string path = "Scenes/" + std::string(sceneName);
    const nlohmann::json& scene = resources.LoadJson(path);
    const FieldReader file(scene, Resources::DisplayName(path));
    Guarded(world, [&] {
        for (const FieldReader& node : file.Elements("Objects")) {
            Build(world, node, nullptr, 1);
        }
    });
}

GameObject* SceneBuilder::Instantiate(World& world, Resources& resources, std::string_view prefabPath,
                                      Transform* parent) {
    return Instantiate(world, resources.LoadJson(prefabPath), Resources::DisplayName(prefabPath), parent);
}

GameObject* SceneBuilder::Instantiate(World& world, const nlohmann::json& tree, std::string_view context,
                                      Transform* parent) {
    GameObject* result = nullptr;
    Guarded(world, [&] { result = Build(world, FieldReader(tree, std::string(context)), parent, 1); });
    return result;
}

} // namespace engine
