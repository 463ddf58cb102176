/*
 * Walks JSON object trees depth first and creates their game objects in a World. Each public call
 * runs its build through Guarded, which ends loading on success and discards it on an exception.
 * Build makes a plain node and calls itself for the children; a node with a "Prefab" goes to
 * BuildPrefabNode, which calls Build on the prefab's tree and then applies the node's own values.
 * The FieldReader handed down carries the JSON together with the context that error messages show.
 */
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

// Without a "Transform" the object's transform is left alone, so a prefab keeps its own. With one,
// all three parts are set: a node giving only "Position" puts a prefab's rotation back to 0 and
// its scale to 1.
void ReadTransform(const FieldReader& self, GameObject& object) {
    if (self.Has("Transform")) {
        const FieldReader t = self.Child("Transform");
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(t.GetOr<glm::vec3>("Position", glm::vec3(0.0f)));
        transform.SetLocalEulerAngles(t.GetOr<glm::vec3>("Rotation", glm::vec3(0.0f)));
        transform.SetLocalScale(t.GetOr<glm::vec3>("Scale", glm::vec3(1.0f)));
    }
}

GameObject* Build(World& world, Resources* resources, const FieldReader& node, Transform* parent, int depth);

// A node that names a prefab is built from the prefab's tree; its own name, transform and
// active flag, when it gives them, replace the prefab's.
GameObject* BuildPrefabNode(World& world, Resources* resources, const FieldReader& node, Transform* parent,
                            int depth) {
    const std::string path = node.Get<std::string>("Prefab");
    // Null when the tree was handed over as bare JSON. The lines below dereference it, so they
    // rely on Fail not returning.
    if (!resources) {
        node.Fail("Prefab", "names a prefab where no content is at hand");
    }
    // Tested before Exists, which would throw for such a path without saying which node named it.
    if (!Resources::IsContentPath(path)) {
        node.Fail("Prefab", "names '" + path + "', which is not a path inside the content folder");
    }
    if (!resources->Exists(path)) {
        node.Fail("Prefab", "names a missing prefab '" + path + "'");
    }
    // The reader starts afresh under the prefab's display name, so faults inside the prefab name
    // its file and not the one that refers to it.
    GameObject* object =
        Build(world, resources, FieldReader(resources->LoadJson(path), Resources::DisplayName(path)), parent,
              depth);
    if (node.Has("Name")) {
        object->SetName(node.Get<std::string>("Name"));
    }
    ReadTransform(node, *object);
    // Has is asked first because a default here would overwrite the prefab's own flag.
    if (node.Has("Active")) {
        object->SetActive(node.Get<bool>("Active"));
    }
    return object;
}

GameObject* Build(World& world, Resources* resources, const FieldReader& node, Transform* parent, int depth) {
    // Roots start at 1, so level 64 passes and 65 throws. Following a prefab also costs a level,
    // which is what stops a prefab that contains itself.
    if (depth > MaxDepth) {
        throw ContentError(node.Context() + ": objects nest deeper than " + std::to_string(MaxDepth) +
                           " levels");
    }
    if (node.Has("Prefab")) {
        return BuildPrefabNode(world, resources, node, parent, depth + 1);
    }
    GameObject* object = world.CreateGameObject(node.Get<std::string>("Name"), parent);
    // Reads the same node again, but with the object's name in the context, so faults from here on
    // say which object they lie in.
    const FieldReader self(node.Node(), node, " object '" + object->Name() + "'");
    object->SetTag(self.GetOr<std::string>("Tag", "Untagged"));
    object->SetLayer(self.GetOr<int>("Layer", 0));
    ReadTransform(self, *object);
    for (const FieldReader& fields : self.Elements("Components")) {
        const std::string type = fields.Get<std::string>("Type");
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry) {
            fields.Fail("Type", "names an unknown component '" + type + "'");
        }
        // The component is attached before its fields load, so Load works on one that already
        // belongs to its object.
        Component* component = object->AddComponent(entry->Create(), entry->Name);
        if (entry->Load) {
            entry->Load(*component, FieldReader(fields.Node(), self, " component '" + type + "'"));
        }
    }
    for (const FieldReader& child : self.Elements("Children")) {
        Build(world, resources, child, &object->GetTransform(), depth + 1);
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
    // Outside the try: an exception from EndLoading itself reaches the caller without
    // DiscardLoading.
    world.EndLoading();
}

} // namespace

void SceneBuilder::LoadScene(World& world, Resources& resources, std::string_view sceneName) {
    const std::string path = "Scenes/" + std::string(sceneName);
    // Loaded before Guarded begins, so a missing or malformed scene file throws before the world
    // is touched.
    const nlohmann::json& scene = resources.LoadJson(path);
    const FieldReader file(scene, Resources::DisplayName(path));
    Guarded(world, [&] {
        for (const FieldReader& node : file.Elements("Objects")) {
            Build(world, &resources, node, nullptr, 1);
        }
    });
}

GameObject* SceneBuilder::Instantiate(World& world, Resources& resources, std::string_view prefabPath,
                                      Transform* parent) {
    GameObject* result = nullptr;
    Guarded(world, [&] {
        result =
            Build(world, &resources,
                  FieldReader(resources.LoadJson(prefabPath), Resources::DisplayName(prefabPath)), parent, 1);
    });
    return result;
}

GameObject* SceneBuilder::Instantiate(World& world, const nlohmann::json& tree, std::string_view context,
                                      Transform* parent) {
    GameObject* result = nullptr;
    // Null resources mean that a "Prefab" anywhere in this tree is a content error.
    Guarded(world,
            [&] { result = Build(world, nullptr, FieldReader(tree, std::string(context)), parent, 1); });
    return result;
}

} // namespace engine
