/*
 * Connects the engine's component types to the names used in content, and holds the loaders that
 * fill the render components from a FieldReader. A loader takes the component's present value as
 * the fallback for most absent fields, checks ranges, and stops through Fail, which throws, when a
 * value is out of bounds. Mesh renderers also get their material here, from a table shared by the
 * whole process, so that equal looks end up on one object. RegisterEngineComponents ties each
 * loader to its type, and the casts inside the loaders depend on that pairing.
 */
#include "engine/assets/EngineComponents.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLook.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// A colour field: [r, g, b, a] (or [r, g, b] where `N` is 3) with every part from 0 to 1.
template <int N>
glm::vec<N, float> GetColor(const FieldReader& fields, std::string_view key,
                            const glm::vec<N, float>& fallback) {
    const glm::vec<N, float> color = fields.GetOr<glm::vec<N, float>>(key, fallback);
    for (int i = 0; i < N; ++i) {
        // Written as a negated "in range" test so that a NaN, which fails every comparison, is
        // refused too; the other range checks in these loaders take the same form.
        if (!(color[i] >= 0.0f && color[i] <= 1.0f)) {
            fields.Fail(key, "must hold parts from 0 to 1");
        }
    }
    return color;
}

void LoadCamera(Component& component, const FieldReader& fields) {
    auto& camera = static_cast<Camera&>(component);
    const float fieldOfView = fields.GetOr<float>("FieldOfView", camera.FieldOfView());
    if (!(fieldOfView > 0.0f && fieldOfView < 180.0f)) {
        fields.Fail("FieldOfView", "must be between 0 and 180 degrees");
    }
    const float nearPlane = fields.GetOr<float>("NearClipPlane", camera.NearClipPlane());
    if (!(nearPlane > 0.0f)) {
        fields.Fail("NearClipPlane", "must be above 0");
    }
    const float farPlane = fields.GetOr<float>("FarClipPlane", camera.FarClipPlane());
    // Compared with the near plane just read. When only NearClipPlane is given, it must still lie
    // before the far plane the camera already has.
    if (!(farPlane > nearPlane)) {
        fields.Fail("FarClipPlane", "must be beyond NearClipPlane");
    }
    // The camera's lens is changed only after its three numbers have passed, and both planes go in
    // together as a checked pair.
    camera.SetFieldOfView(fieldOfView);
    camera.SetClipPlanes(nearPlane, farPlane);
    camera.SetBackgroundColor(GetColor<4>(fields, "BackgroundColor", camera.BackgroundColor()));
}

void LoadLight(Component& component, const FieldReader& fields) {
    auto& light = static_cast<Light&>(component);
    light.SetColor(GetColor<3>(fields, "Color", light.Color()));
    const float intensity = fields.GetOr<float>("Intensity", light.Intensity());
    if (!(intensity >= 0.0f)) {
        fields.Fail("Intensity", "must not be negative");
    }
    light.SetIntensity(intensity);
}

void LoadSceneLook(Component& component, const FieldReader& fields) {
    auto& look = static_cast<SceneLook&>(component);
    look.FogColor = GetColor<3>(fields, "FogColor", look.FogColor);
    look.AmbientLight = GetColor<3>(fields, "AmbientLight", look.AmbientLight);
    look.FogStart = fields.GetOr<float>("FogStart", look.FogStart);
    if (!(look.FogStart >= 0.0f)) {
        fields.Fail("FogStart", "must not be negative");
    }
    look.FogEnd = fields.GetOr<float>("FogEnd", look.FogEnd);
    // Either end may come from the component's present values, so content that moves FogStart past
    // the present FogEnd has to give FogEnd as well. Equal values are refused, which keeps the fog
    // range wider than zero.
    if (!(look.FogEnd > look.FogStart)) {
        fields.Fail("FogEnd", "must be beyond FogStart");
    }
}

// Renderers whose colours are equal share one material, so the renderer draws them in one
// batch; a material lives while a renderer holds it. Renderers that name a material share
// only among themselves: game code may then change that material without touching any
// other renderer.
std::shared_ptr<Material> SharedMaterial(const std::string& name, const glm::vec4& color,
                                         const glm::vec4& rim, const glm::vec4& tint) {
    using Key = std::pair<std::string, std::array<float, 12>>;
    // Lives as long as the process and is reached without a lock. The weak pointers let a material
    // die with its last holder; its entry stays and is filled again when the same key is next
    // asked for.
    static std::map<Key, std::weak_ptr<Material>> materials;
    // The key is the name plus twelve floats: colour in 0 to 3, rim in 4 to 7, tint in 8 to 11.
    // Colours match only when exactly equal, and the checks in GetColor keep out NaN, which would
    // break the map's ordering.
    Key key{name, {}};
    for (int i = 0; i < 4; ++i) {
        key.second[static_cast<std::size_t>(i)] = color[i];
        key.second[static_cast<std::size_t>(i + 4)] = rim[i];
        key.second[static_cast<std::size_t>(i + 8)] = tint[i];
    }
    // A new key creates an empty weak pointer, so a first request and an expired material both
    // fail the lock below and take the same path.
    std::weak_ptr<Material>& slot = materials[key];
    if (std::shared_ptr<Material> material = slot.lock()) {
        return material;
    }
    auto material = std::make_shared<Material>(color);
    material->SetColor("_RimColor", rim);
    material->SetColor("_TintColor", tint);
    // Every property that is part of the key is set by now, so a later caller that finds this
    // entry gets a material matching its request.
    slot = material;
    return material;
}

void LoadMeshRenderer(Component& component, const FieldReader& fields) {
    static constexpr std::array<std::string_view, 6> Meshes{"Box",      "Sphere", "Capsule",
                                                            "Cylinder", "Cone",   "Plane"};
    // Runs parallel to Meshes: the index GetEnum returns for a name picks the type here, so "Box"
    // or 0 gives Cube and "Cone" or 4 gives Cone. Both lists must change together, and reordering
    // them alters what numbers in content mean.
    static constexpr std::array<PrimitiveType, 6> Types{PrimitiveType::Cube,    PrimitiveType::Sphere,
                                                        PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                                        PrimitiveType::Cone,    PrimitiveType::Plane};
    auto& renderer = static_cast<MeshRenderer&>(component);
    // A fresh material supplies the fallback colours, so a renderer that names none gets the same
    // look, and the same key, as one that spells out the defaults.
    const Material defaults;
    const glm::vec4 color = GetColor<4>(fields, "Color", defaults.Color());
    const glm::vec4 rim = GetColor<4>(fields, "RimColor", defaults.RimColor());
    const glm::vec4 tint = GetColor<4>(fields, "TintColor", defaults.TintColor());
    // Mesh is the one field required here, as GetEnum has no fallback. It also limits the result
    // to the six entries, so the index is valid.
    renderer.SetMesh(Mesh::Primitive(Types[static_cast<std::size_t>(fields.GetEnum("Mesh", Meshes))]));
    const std::string material = fields.GetOr<std::string>("Material", "");
    // An optional picture by asset path; renderers share a material only with the same one.
    const std::string texture = fields.GetOr<std::string>("Texture", "");
    if (!texture.empty() && !Resources::IsContentPath(texture)) {
        fields.Fail("Texture", "must be an asset path inside the content folders");
    }
    // The line break keeps name and path apart in the key: material "wall" with texture "a.png"
    // becomes "wall\na.png". With no material name the key starts with the line break, so it
    // differs from that of an untextured renderer.
    std::shared_ptr<Material> shared =
        SharedMaterial(texture.empty() ? material : material + '\n' + texture, color, rim, tint);
    // A material found in the table may already carry its picture, which is the same one because
    // the path is in the key; then nothing is loaded.
    if (!texture.empty() && !shared->MainTexture()) {
        shared->SetMainTexture(Resources::Get().LoadTexture(texture));
    }
    renderer.SetSharedMaterial(std::move(shared));
    renderer.SetLightmapIndex(fields.GetOr<int>("LightmapIndex", renderer.LightmapIndex()));
}

} // namespace

// The strings are what content files write, so renaming one breaks the files that use it. A loader
// must be registered with the very type it casts to, since static_cast does not check.
void RegisterEngineComponents() {
    // Drawing. Render components carry no loader of their own; theirs are above.
    ComponentRegistry::Register<Camera>("Camera", &LoadCamera);
    ComponentRegistry::Register<OrbitCameraRig>("OrbitCameraRig");
    ComponentRegistry::Register<Light>("Light", &LoadLight);
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer", &LoadMeshRenderer);
    ComponentRegistry::Register<SceneLook>("SceneLook", &LoadSceneLook);

    // Effects.
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");

    // Physics.
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<Rigidbody>("Rigidbody");

    // Sound.
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

} // namespace engine
