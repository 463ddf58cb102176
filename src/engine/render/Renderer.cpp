/*
 * Draws a world's meshes and particles with OpenGL, in instanced batches. Render runs a frame: it
 * frees GPU copies whose source is gone, collects what can be drawn, then draws the cameras with a
 * target texture and last the one for the screen. Collect's lists serve all cameras of the frame,
 * while Prepare rebuilds the batches and instance buffers for each camera before its draws.
 * Batches point into the item lists, so those must stay unchanged until the camera is done. The
 * Upload overloads make the GPU copies and keep them by source id.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>
#include <functional>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace engine {
namespace {

// Gives -1 for a name the linked program does not use, and glUniform calls ignore -1, so both
// programs can share one list of names.
GLint Uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

// Instance data goes in vertex attributes from this location on: the model matrix (four
// columns), then the colour, the rim colour and the tint; the light map's texture
// coordinates follow them.
constexpr GLuint ModelAttribute = 3;
// Four matrix columns and three colours: locations 3 to 9 hold instance data and the light map
// coordinates get 10.
constexpr GLuint InstanceAttributes = 7;
constexpr GLuint LightmapUvAttribute = ModelAttribute + InstanceAttributes;

// A lighter version of a round mesh stands in for it while no chord of its curves strays
// farther than this from the true surface, in pixels.
constexpr float MaxChordPixels = 0.5f;

// A camera never samples the render texture it is drawing into.
bool Drawable(const Material* material, const RenderTexture* into) {
    // A null `into` means the screen, which no material can show. Otherwise the whole object is
    // left out, since reading a texture while drawing into it is undefined in GL.
    return !into || !material || material->MainRenderTexture().get() != into;
}

} // namespace

Renderer::Renderer()
    : m_meshProgram(gl::LinkProgram(gl::MeshVertexShader, gl::MeshFragmentShader)),
      m_particleProgram(gl::LinkProgram(gl::ParticleVertexShader, gl::ParticleFragmentShader)) {
    glGenBuffers(1, &m_instances);
    m_whiteTexture = gl::CreateWhiteTexture();
    for (const GLuint program : {m_meshProgram, m_particleProgram}) {
        // glUniform sets the program in use, so each must be made current first. Pictures are read
        // from texture unit 0, which leaves unit 1 for the light map.
        glUseProgram(program);
        glUniform1i(Uniform(program, "uTexture"), 0);
    }
    m_meshUniforms = FindSceneUniforms(m_meshProgram);
    m_particleUniforms = FindSceneUniforms(m_particleProgram);
    m_texturedUniform = Uniform(m_meshProgram, "uTextured");
    m_lightmappedUniform = Uniform(m_meshProgram, "uLightmapped");
    glUseProgram(m_meshProgram);
    glUniform1i(Uniform(m_meshProgram, "uLightmap"), 1);
    glUniform1i(m_lightmappedUniform, 0);
    m_tintUniform = Uniform(m_particleProgram, "uTint");
    m_roundUniform = Uniform(m_particleProgram, "uRound");

    // A particle is a unit quad drawn as a strip, placed and sized by its instance data.
    const std::array<glm::vec2, 4> corners{glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                                           glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f)};
    glGenVertexArrays(1, &m_particleVao);
    glBindVertexArray(m_particleVao);
    glGenBuffers(1, &m_particleCorners);
    glBindBuffer(GL_ARRAY_BUFFER, m_particleCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glGenBuffers(1, &m_particleInstances);
    // Attributes 1 and 2 step once per particle instead of once per corner. Their pointers are set
    // in DrawParticles, because each system starts at its own place in the buffer.
    for (GLuint attribute = 1; attribute <= 2; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
}

Renderer::~Renderer() {
    for (auto& [id, mesh] : m_meshes) {
        glDeleteVertexArrays(1, &mesh.Vao);
        glDeleteBuffers(1, &mesh.Vertices);
        glDeleteBuffers(1, &mesh.Indices);
        glDeleteBuffers(1, &mesh.SecondUvs);
    }
    for (auto& [id, texture] : m_textures) {
        glDeleteTextures(1, &texture.Name);
    }
    for (auto& [id, target] : m_renderTextures) {
        glDeleteFramebuffers(1, &target.Framebuffer);
        glDeleteTextures(1, &target.Color);
        glDeleteRenderbuffers(1, &target.Depth);
    }
    glDeleteVertexArrays(1, &m_particleVao);
    glDeleteBuffers(1, &m_particleCorners);
    glDeleteBuffers(1, &m_particleInstances);
    glDeleteTextures(1, &m_whiteTexture);
    glDeleteBuffers(1, &m_instances);
    glDeleteProgram(m_meshProgram);
    glDeleteProgram(m_particleProgram);
}

// Sources are held weakly, so a cached copy does not keep its mesh or texture alive; an expired
// one shows that the owner is gone and the GL objects can go too. Render calls this before
// collecting, when no draw of the frame has taken a name yet.
void Renderer::ReleaseGone() {
    std::erase_if(m_meshes, [](const auto& entry) {
        const GpuMesh& mesh = entry.second;
        if (!mesh.Source.expired()) {
            return false;
        }
        glDeleteVertexArrays(1, &mesh.Vao);
        glDeleteBuffers(1, &mesh.Vertices);
        glDeleteBuffers(1, &mesh.Indices);
        glDeleteBuffers(1, &mesh.SecondUvs);
        return true;
    });
    std::erase_if(m_textures, [](const auto& entry) {
        if (!entry.second.Source.expired()) {
            return false;
        }
        glDeleteTextures(1, &entry.second.Name);
        return true;
    });
    std::erase_if(m_renderTextures, [](const auto& entry) {
        const GpuRenderTexture& target = entry.second;
        if (!target.Source.expired()) {
            return false;
        }
        glDeleteFramebuffers(1, &target.Framebuffer);
        glDeleteTextures(1, &target.Color);
        glDeleteRenderbuffers(1, &target.Depth);
        return true;
    });
}

// Returns the cached copy as it stands when the mesh's id is known, without comparing contents.
// Otherwise it records the attribute layout in a new vertex array, except for the instance
// pointers, which DrawMeshes sets anew for each draw.
const Renderer::GpuMesh& Renderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    if (const auto found = m_meshes.find(mesh->Id()); found != m_meshes.end()) {
        return found->second;
    }
    GpuMesh gpu;
    gpu.Source = mesh;
    gpu.IndexCount = static_cast<int>(mesh->Indices().size());
    glGenVertexArrays(1, &gpu.Vao);
    m_gl.BindVertexArray(gpu.Vao);
    glGenBuffers(1, &gpu.Vertices);
    m_gl.BindArrayBuffer(gpu.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Vertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The pointer call ties the attribute to the array buffer bound at that moment, which is why
    // the vertex buffer is bound first and the second coordinates can come from a buffer of their
    // own.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Uv)));
    // Light maps are read at the second texture coordinates, or at the first without them.
    glEnableVertexAttribArray(LightmapUvAttribute);
    if (mesh->Uv2().empty()) {
        glVertexAttribPointer(LightmapUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, Uv)));
    } else {
        glGenBuffers(1, &gpu.SecondUvs);
        m_gl.BindArrayBuffer(gpu.SecondUvs);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Uv2().size() * sizeof(glm::vec2)),
                     mesh->Uv2().data(), GL_STATIC_DRAW);
        glVertexAttribPointer(LightmapUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    }
    // A divisor of 1 makes these advance per instance, so the vertices of one instance share a
    // matrix and colours.
    for (GLuint attribute = ModelAttribute; attribute < ModelAttribute + InstanceAttributes; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glGenBuffers(1, &gpu.Indices);
    // The index buffer binding is part of the vertex array's state, so it is made while that array
    // is bound, and drawing then needs only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    return m_meshes.emplace(mesh->Id(), std::move(gpu)).first->second;
}

// A new map entry has the name 0, which marks a texture not yet on the GPU. A changed version
// keeps the GL name and replaces the whole image, mipmaps included.
unsigned int Renderer::Upload(const std::shared_ptr<Texture>& texture) {
    GpuTexture& gpu = m_textures[texture->Id()];
    if (gpu.Name != 0 && gpu.Version == texture->Version()) {
        return gpu.Name;
    }
    if (gpu.Name == 0) {
        glGenTextures(1, &gpu.Name);
        gpu.Source = texture;
    }
    m_gl.BindTexture(gpu.Name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gpu.Version = texture->Version();
    return gpu.Name;
}

// Makes the colour texture and depth buffer once, since a render texture's size is fixed. It may
// run in the middle of a camera's draws, when a material shows a texture that no camera has drawn
// yet, so it must hand back the framebuffer it found.
const Renderer::GpuRenderTexture& Renderer::Upload(const std::shared_ptr<RenderTexture>& texture) {
    if (const auto found = m_renderTextures.find(texture->Id()); found != m_renderTextures.end()) {
        return found->second;
    }
    GpuRenderTexture gpu;
    gpu.Source = texture;
    glGenTextures(1, &gpu.Color);
    m_gl.BindTexture(gpu.Color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps here, and the default minifying filter would need them for the texture
    // to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &gpu.Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->Width(), texture->Height());
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGenFramebuffers(1, &gpu.Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.Color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.Depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Shown before its camera first draws, it is see-through black.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &gpu.Framebuffer);
        glDeleteTextures(1, &gpu.Color);
        glDeleteRenderbuffers(1, &gpu.Depth);
        throw std::runtime_error("the GL driver refused a render texture");
    }
    return m_renderTextures.emplace(texture->Id(), std::move(gpu)).first->second;
}

// An ordinary texture wins over a render texture, the same choice Collect makes for an item's
// picture. With neither, the white texture stands in.
unsigned int Renderer::TextureOf(const Material& material) {
    if (material.MainTexture()) {
        return Upload(material.MainTexture());
    }
    if (material.MainRenderTexture()) {
        return Upload(material.MainRenderTexture()).Color;
    }
    return m_whiteTexture;
}

Renderer::SceneUniforms Renderer::FindSceneUniforms(unsigned int program) {
    SceneUniforms uniforms;
    uniforms.ViewProjection = Uniform(program, "uViewProjection");
    uniforms.CameraPosition = Uniform(program, "uCameraPosition");
    uniforms.CameraRight = Uniform(program, "uCameraRight");
    uniforms.CameraUp = Uniform(program, "uCameraUp");
    uniforms.LightColor = Uniform(program, "uLightColor");
    uniforms.LightDirection = Uniform(program, "uLightDirection");
    uniforms.Ambient = Uniform(program, "uAmbient");
    uniforms.Fog = Uniform(program, "uFog");
    uniforms.FogColor = Uniform(program, "uFogColor");
    uniforms.FogRange = Uniform(program, "uFogRange");
    return uniforms;
}

// The colours travel with each instance instead of in uniforms, so one draw can hold objects of
// several colours. The values must come in the order of MeshInstance's fields.
Renderer::MeshInstance Renderer::InstanceOf(const Item& item) {
    return {item.Model, item.Look->Color(), item.Look->RimColor(), item.Look->TintColor()};
}

// The level must come from LevelOf, which counts no further than the chain of lighter meshes goes;
// a larger one would step through a null pointer. Level 0 is the mesh itself.
const std::shared_ptr<const Mesh>& Renderer::ShapeOf(const Item& item, int level) {
    const std::shared_ptr<const Mesh>* shape = &item.Source->GetMesh();
    for (int step = 0; step < level; ++step) {
        shape = &(*shape)->Lighter();
    }
    return *shape;
}

// Gives -1 for an object this camera must skip, 0 for the full mesh, and n for the nth lighter
// one. The error on screen is estimated on the high side: the largest half side, under the largest
// axis scale, serves as radius, and the nearest possible depth as distance.
int Renderer::LevelOf(const Item& item, const Camera& camera, const glm::mat4& viewProjection,
                      const RenderTexture* into) const {
    const Mesh& mesh = *item.Source->GetMesh();
    if (!Drawable(item.Look, into) ||
        !Camera::MaySeeClipped(viewProjection * item.Model, mesh.BoundsMin(), mesh.BoundsMax())) {
        return -1;
    }
    if (!mesh.Lighter()) {
        return 0;
    }
    // The curves are no rounder than the box around the mesh is wide, and the object comes
    // no nearer than its bounding sphere allows.
    const glm::vec3 halfSize = 0.5f * (mesh.BoundsMax() - mesh.BoundsMin());
    const float scale =
        std::max({glm::length(glm::vec3(item.Model[0])), glm::length(glm::vec3(item.Model[1])),
                  glm::length(glm::vec3(item.Model[2]))});
    const glm::vec3 centre(item.Model * glm::vec4(0.5f * (mesh.BoundsMin() + mesh.BoundsMax()), 1.0f));
    const Transform& eye = *camera.GetTransform();
    const float nearest = glm::dot(centre - eye.Position(), eye.Forward()) - glm::length(halfSize) * scale;
    // At or behind the near plane the division below could give a huge or negative size, so the
    // full mesh is used.
    if (nearest <= camera.NearClipPlane()) {
        return 0;
    }
    // Pixels covered by one unit at depth one: a height of 1080 and a field of view of 90 degrees
    // give 540. A radius of 1 at depth 5.4 then covers 100 pixels.
    const float focal =
        0.5f * static_cast<float>(camera.PixelHeight()) / std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    const float curvePixels = std::max({halfSize.x, halfSize.y, halfSize.z}) * scale * focal / nearest;
    // A chord across the angle s strays r * (1 - cos(s / 2)) from its arc. With a radius of 100
    // pixels, a step of 0.2 radians strays 0.4996 and passes, while 0.4 strays 1.99 and ends the
    // walk. The first mesh that is too coarse stops it, even if a later one would pass.
    int level = 0;
    for (const Mesh* lighter = mesh.Lighter().get();
         lighter && curvePixels * (1.0f - std::cos(0.5f * lighter->CurveStep())) <= MaxChordPixels;
         lighter = lighter->Lighter().get()) {
        ++level;
    }
    return level;
}

// Null means no light map: the index is out of range or its entry has no texture. The pointer goes
// into the list in the settings, so it holds only while that list is unchanged. Its address also
// serves as a sort key in Collect.
const std::shared_ptr<Texture>* Renderer::LightmapOf(const MeshRenderer& renderer) const {
    const std::vector<LightmapData>& lightmaps = m_settings->Lightmaps;
    const int index = renderer.LightmapIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= lightmaps.size() || !lightmaps[index].LightmapColor) {
        return nullptr;
    }
    return &lightmaps[index].LightmapColor;
}

// Renderers and particle systems come and go with what the game makes: when their numbers
// change, every list a frame builds from them takes room for all of them, and every mesh,
// light map and picture they draw goes to the GPU, awake or not. A pool's copy that wakes
// during play then grows nothing and copies nothing.
void Renderer::MakeRoom(const World& world) {
    const std::size_t items = world.CandidateCount<MeshRenderer>();
    const std::size_t systems = world.CandidateCount<ParticleSystem>();
    if (items == m_itemRoom && systems == m_systemRoom) {
        return;
    }
    m_itemRoom = items;
    m_systemRoom = systems;
    for (auto* list : {&m_opaque, &m_transparent}) {
        list->reserve(items);
    }
    m_batches.reserve(items);
    m_levels.reserve(items);
    m_depths.reserve(items);
    m_order.reserve(items);
    m_meshInstances.reserve(items);
    m_systems.reserve(systems);
    m_blended.reserve(items + systems);
    world.FindObjectsOfType(m_found.Renderers, true);
    for (const MeshRenderer* renderer : m_found.Renderers) {
        // Walks down to the coarsest mesh, so a later change of level needs no upload. A renderer
        // without a mesh ends the loop at once.
        for (const auto* shape = &renderer->GetMesh(); *shape; shape = &(*shape)->Lighter()) {
            Upload(*shape);
        }
        const Material* material = renderer->SharedMaterial().get();
        if (material && material->MainTexture()) {
            Upload(material->MainTexture());
        }
        if (const std::shared_ptr<Texture>* lightmap = LightmapOf(*renderer)) {
            Upload(*lightmap);
        }
    }
    world.FindObjectsOfType(m_found.Systems, true);
    std::size_t particles = 0;
    for (const ParticleSystem* system : m_found.Systems) {
        particles += system->MaxParticles();
    }
    m_particles.reserve(particles);
}

void Renderer::Collect(const World& world) {
    m_opaque.clear();
    m_transparent.clear();
    // Set first, as MakeRoom already looks up light maps through it.
    m_settings = &world.Services().RenderSettings;
    MakeRoom(world);
    world.FindObjectsOfType(m_found.Renderers);
    for (const MeshRenderer* renderer : m_found.Renderers) {
        const Material* material = renderer->SharedMaterial().get();
        if (renderer->Enabled() && renderer->GetMesh() && material) {
            const void* picture = material->MainTexture()
                                      ? static_cast<const void*>(material->MainTexture().get())
                                      : material->MainRenderTexture().get();
            std::vector<Item>& list = material->IsTransparent() ? m_transparent : m_opaque;
            list.push_back({renderer, material, renderer->GetMesh()->Id(), picture, LightmapOf(*renderer),
                            renderer->GetTransform()->LocalToWorldMatrix()});
        }
    }
    // Prepare finds batches by comparing neighbours, so like items must stand side by side.
    // std::less orders unrelated pointers consistently, which a plain < does not promise.
    std::sort(m_opaque.begin(), m_opaque.end(), [](const Item& a, const Item& b) {
        if (a.MeshId != b.MeshId) {
            return a.MeshId < b.MeshId;
        }
        if (a.Picture != b.Picture) {
            return std::less<const void*>()(a.Picture, b.Picture);
        }
        return std::less<const void*>()(a.Lightmap, b.Lightmap);
    });
    world.FindObjectsOfType(m_found.Lights);
    // The first enabled light in the list is the only one used in the frame; without it m_light is
    // null and SetSceneUniforms sends black light.
    const auto light = std::ranges::find_if(m_found.Lights, &Light::Enabled);
    m_light = light != m_found.Lights.end() ? *light : nullptr;
    m_systems.clear();
    world.FindObjectsOfType(m_found.Systems);
    for (const ParticleSystem* system : m_found.Systems) {
        if (system->Enabled() && system->ParticleCount() > 0) {
            m_systems.push_back(system);
        }
    }
}

// Writes to the program in use, so the caller must first switch to the one these locations came
// from.
void Renderer::SetSceneUniforms(const SceneUniforms& uniforms, const Camera& camera) {
    const Transform& eye = *camera.GetTransform();
    glUniformMatrix4fv(uniforms.ViewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjectionMatrix()));
    glUniform3fv(uniforms.CameraPosition, 1, glm::value_ptr(eye.Position()));
    glUniform3fv(uniforms.CameraRight, 1, glm::value_ptr(eye.Rotation() * glm::vec3(1, 0, 0)));
    glUniform3fv(uniforms.CameraUp, 1, glm::value_ptr(eye.Rotation() * glm::vec3(0, 1, 0)));
    const Light* light = m_light;
    const glm::vec3 lightColor = light ? light->Color() * light->Intensity() : glm::vec3(0.0f);
    const glm::vec3 lightDirection = light ? light->Direction() : glm::vec3(0.0f, -1.0f, 0.0f);
    glUniform3fv(uniforms.LightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(uniforms.LightDirection, 1, glm::value_ptr(lightDirection));
    const RenderSettings& settings = *m_settings;
    glUniform3fv(uniforms.Ambient, 1, glm::value_ptr(settings.AmbientLight));
    glUniform1i(uniforms.Fog, settings.Fog ? 1 : 0);
    glUniform3fv(uniforms.FogColor, 1, glm::value_ptr(settings.FogColor));
    glUniform2f(uniforms.FogRange, settings.FogStart, settings.FogEnd);
}

// Draws `count` instances that lie side by side in m_instances from index `first` on; `head` gives
// the mesh, picture and light map for all of them. The mesh program must be in use. m_lightmapped
// and m_textured mirror its uniforms, so a flag is sent only when it changes.
void Renderer::DrawMeshes(const Item& head, int level, std::size_t first, std::size_t count) {
    const GpuMesh& mesh = Upload(ShapeOf(head, level));
    const bool lightmapped = head.Lightmap != nullptr;
    if (lightmapped) {
        // Upload may itself bind a texture where the picture goes, so the picture is bound
        // afterwards.
        m_gl.BindLightmap(Upload(*head.Lightmap));
    }
    if (lightmapped != m_lightmapped) {
        m_lightmapped = lightmapped;
        glUniform1i(m_lightmappedUniform, lightmapped ? 1 : 0);
    }
    const bool textured = head.Picture != nullptr;
    m_gl.BindTexture(textured ? TextureOf(*head.Look) : m_whiteTexture);
    if (static_cast<int>(textured) != m_textured) {
        m_textured = static_cast<int>(textured);
        glUniform1i(m_texturedUniform, m_textured);
    }
    m_gl.BindVertexArray(mesh.Vao);
    m_gl.BindArrayBuffer(m_instances);
    // The draw call takes no starting instance, so the attribute pointers are shifted instead:
    // instance 10 starts 10 * sizeof(MeshInstance) bytes in. The pointers are stored in the mesh's
    // vertex array, which must be bound by now, and stay there until the next draw sets them
    // again.
    const std::size_t base = first * sizeof(MeshInstance);
    // A matrix takes four locations, one per column of 16 bytes: column 2 is location 5, 32 bytes
    // into the matrix.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            ModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
            reinterpret_cast<const void*>(base + offsetof(MeshInstance, Model) + column * sizeof(glm::vec4)));
    }
    const std::size_t colors[] = {offsetof(MeshInstance, Color), offsetof(MeshInstance, RimColor),
                                  offsetof(MeshInstance, TintColor)};
    for (GLuint i = 0; i < 3; ++i) {
        glVertexAttribPointer(ModelAttribute + 4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(base + colors[i]));
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    m_stats.Objects += static_cast<int>(count);
    m_stats.Triangles += mesh.IndexCount / 3 * static_cast<int>(count);
    ++m_stats.Batches;
}

// Draws one system as instances of the unit quad, taken from the slice of m_particles that Prepare
// recorded in the draw. Without a picture the round flag is set, and without a material the tint
// is white.
void Renderer::DrawParticles(const BlendedDraw& draw) {
    const Material* material = draw.Particles->GetMaterial().get();
    const glm::vec4 tint = material ? material->Color() * material->TintColor() : glm::vec4(1.0f);
    if (tint != m_tint) {
        m_tint = tint;
        glUniform4fv(m_tintUniform, 1, glm::value_ptr(tint));
    }
    const bool textured = material && (material->MainTexture() || material->MainRenderTexture());
    if (const int round = textured ? 0 : 1; round != m_round) {
        m_round = round;
        glUniform1i(m_roundUniform, round);
    }
    m_gl.BindTexture(material ? TextureOf(*material) : m_whiteTexture);
    m_gl.BindVertexArray(m_particleVao);
    m_gl.BindArrayBuffer(m_particleInstances);
    const std::size_t offset = draw.First * sizeof(ParticleInstance);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                          reinterpret_cast<const void*>(offset + offsetof(ParticleInstance, CentreAndSize)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                          reinterpret_cast<const void*>(offset + offsetof(ParticleInstance, Color)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(draw.Count));
    m_stats.Particles += static_cast<int>(draw.Count);
    ++m_stats.Batches;
}

// Turns the frame's items into this camera's draws and fills both instance buffers before the
// first draw reads them. Opaque meshes end in m_batches; transparent meshes and particle systems
// end together in m_blended, as they must be blended in one common order.
void Renderer::Prepare(const Camera& camera, const RenderTexture* into) {
    const glm::mat4 viewProjection = camera.ViewProjectionMatrix();
    const glm::vec3 eye = camera.GetTransform()->Position();
    const glm::vec3 forward = camera.GetTransform()->Forward();
    m_meshInstances.clear();
    m_batches.clear();
    m_blended.clear();
    m_particles.clear();
    m_levels.clear();
    m_depths.clear();
    for (const Item& item : m_opaque) {
        // Both lists run parallel to m_opaque, so one index serves all three. The depth is that of
        // the object's origin along the view.
        m_levels.push_back(LevelOf(item, camera, viewProjection, into));
        m_depths.push_back(glm::dot(glm::vec3(item.Model[3]) - eye, forward));
    }
    // Each run of items alike gives a batch per level of detail in use, its instances nearest
    // first.
    for (std::size_t first = 0; first < m_opaque.size();) {
        std::size_t last = first;
        m_order.clear();
        for (; last < m_opaque.size() && SameBatch(m_opaque[first], m_opaque[last]); ++last) {
            if (m_levels[last] >= 0) {
                m_order.push_back(static_cast<std::uint32_t>(last));
            }
        }
        // Take items 4 to 7 with levels 1, 0, -1, 0 and depths 9, 5, 2, 3. Item 6 is left out and
        // the order becomes 7, 5, 4: a level 0 batch of two at depth 3, then a level 1 batch of
        // one. The index breaks ties, so equal depths still give a fixed order.
        std::sort(m_order.begin(), m_order.end(), [this](std::uint32_t a, std::uint32_t b) {
            if (m_levels[a] != m_levels[b]) {
                return m_levels[a] < m_levels[b];
            }
            return m_depths[a] != m_depths[b] ? m_depths[a] < m_depths[b] : a < b;
        });
        for (std::size_t k = 0; k < m_order.size(); ++k) {
            const std::uint32_t i = m_order[k];
            if (k == 0 || m_levels[i] != m_levels[m_order[k - 1]]) {
                m_batches.push_back({&m_opaque[i], m_levels[i], m_depths[i], m_meshInstances.size(), 0});
            }
            m_meshInstances.push_back(InstanceOf(m_opaque[i]));
            ++m_batches.back().Count;
        }
        first = last;
    }
    // The batches nearest first, so that what the near ones hide fails the depth test before
    // it is shaded; at equal depths in the order of their meshes and pictures.
    std::sort(m_batches.begin(), m_batches.end(), [](const MeshBatch& a, const MeshBatch& b) {
        return a.Nearest != b.Nearest ? a.Nearest < b.Nearest : a.First < b.First;
    });
    for (const Item& item : m_transparent) {
        if (const int level = LevelOf(item, camera, viewProjection, into); level >= 0) {
            const float distance = glm::dot(glm::vec3(item.Model[3]) - eye, forward);
            m_blended.push_back({distance, &item, level, nullptr, 0, 1});
        }
    }
    for (const ParticleSystem* system : m_systems) {
        if (!Drawable(system->GetMaterial().get(), into)) {
            continue;
        }
        // World-space particles already hold world positions, so the system's own transform must
        // not move them again.
        const glm::mat4 toWorld =
            system->WorldSpace() ? glm::mat4(1.0f) : system->GetTransform()->LocalToWorldMatrix();
        const std::size_t first = m_particles.size();
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            m_particles.push_back(
                {glm::vec4(glm::vec3(toWorld * glm::vec4(particle.Position, 1.0f)), particle.Size),
                 particle.Color});
        }
        // The whole system is placed in the order by its own origin, not by its particles.
        const float distance = glm::dot(system->GetTransform()->Position() - eye, forward);
        m_blended.push_back({distance, nullptr, 0, system, first, m_particles.size() - first});
    }
    // Farthest first; at equal distances meshes before particles, each in the order found.
    std::sort(m_blended.begin(), m_blended.end(), [](const BlendedDraw& a, const BlendedDraw& b) {
        if (a.Distance != b.Distance) {
            return a.Distance > b.Distance;
        }
        if ((a.Mesh != nullptr) != (b.Mesh != nullptr)) {
            return a.Mesh != nullptr;
        }
        return a.Mesh ? std::less<const Item*>()(a.Mesh, b.Mesh) : a.First < b.First;
    });
    // Transparent instances follow the opaque ones, in drawing order.
    for (BlendedDraw& draw : m_blended) {
        if (draw.Mesh) {
            // Numbered after the sort, neighbouring meshes in m_blended get neighbouring
            // instances, which lets DrawBlended merge a run into one draw. Particle draws keep the
            // start they already have in m_particles.
            draw.First = m_meshInstances.size();
            m_meshInstances.push_back(InstanceOf(*draw.Mesh));
        }
    }
    m_gl.BindArrayBuffer(m_instances);
    // Giving the buffer a new store each time lets the driver keep the old one for an earlier
    // camera's draws that are still pending.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_meshInstances.size() * sizeof(MeshInstance)),
                 m_meshInstances.data(), GL_STREAM_DRAW);
    m_gl.BindArrayBuffer(m_particleInstances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_particles.size() * sizeof(ParticleInstance)),
                 m_particles.data(), GL_STREAM_DRAW);
}

// The caller must have bound the framebuffer, set the viewport and given the camera its pixel
// size. Opaque meshes go first and fill the depth buffer; the blended draws are then tested
// against it.
void Renderer::DrawCamera(Camera& camera, const RenderTexture* into) {
    ++m_stats.Cameras;
    m_gl.Forget();
    const glm::vec4& background = camera.BackgroundColor();
    glClearColor(background.x, background.y, background.z, background.w);
    glClearDepth(1.0);
    // glClear leaves the depth buffer alone while depth writes are off, so they must be on before
    // it.
    m_gl.SetDepthWrites(true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Prepare(camera, into);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    m_gl.SetCulling(true);
    glCullFace(GL_BACK);
    // The view mirrors z (the camera looks along +z), which turns outward faces clockwise.
    glFrontFace(GL_CW);
    m_gl.SetBlending(false);
    glActiveTexture(GL_TEXTURE0);
    m_camera = &camera;
    // -1 matches neither 0 nor 1, so the first draw of each kind sends its flag again.
    m_textured = -1;
    m_round = -1;
    m_tint = glm::vec4(-1.0f);
    // The particle program has not had this camera's values yet; DrawBlended sends them when the
    // first particles come up, and a camera without particles skips the work.
    m_particleCamera = false;
    m_gl.UseProgram(m_meshProgram);
    SetSceneUniforms(m_meshUniforms, camera);
    for (const MeshBatch& batch : m_batches) {
        DrawMeshes(*batch.Head, batch.Level, batch.First, batch.Count);
    }

    if (!m_blended.empty()) {
        m_gl.SetBlending(true);
        // Source alpha keeps a factor of one so that coverage adds up: two layers of 0.5 over an
        // empty target give 0.5 and then 0.75. With the colour's factor the first layer would
        // leave just 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A blended surface lets what lies behind it show, so it must not write depth that would
        // reject later draws.
        m_gl.SetDepthWrites(false);
        DrawBlended();
        // The clear in Render for a frame without a screen camera relies on depth writes being on
        // again.
        m_gl.SetDepthWrites(true);
        m_gl.SetBlending(false);
    }
    m_gl.BindVertexArray(0);
}

// Walks m_blended from far to near and merges only neighbours, since joining draws across another
// one would break the blending order. A particle system is always a draw of its own.
void Renderer::DrawBlended() {
    for (std::size_t first = 0; first < m_blended.size();) {
        const BlendedDraw& head = m_blended[first];
        std::size_t last = first + 1;
        if (head.Mesh) {
            while (last < m_blended.size() && m_blended[last].Mesh &&
                   SameBatch(*m_blended[last].Mesh, *head.Mesh) && m_blended[last].Level == head.Level) {
                ++last;
            }
        }
        m_gl.UseProgram(head.Mesh ? m_meshProgram : m_particleProgram);
        // Particles face the camera from both sides.
        m_gl.SetCulling(head.Mesh != nullptr);
        if (!head.Mesh && !m_particleCamera) {
            SetSceneUniforms(m_particleUniforms, *m_camera);
            m_particleCamera = true;
        }
        if (head.Mesh) {
            DrawMeshes(*head.Mesh, head.Level, head.First, last - first);
        } else {
            DrawParticles(head);
        }
        first = last;
    }
}

// Cameras with a target texture come first, so the screen can show this frame's pictures. Among
// themselves they go in list order: one that shows the texture of a later camera still gets its
// earlier contents.
void Renderer::Render(const World& world, RenderTarget& target) {
    m_stats = {};
    ReleaseGone();
    Collect(world);
    world.FindObjectsOfType(m_found.Cameras);
    for (Camera* camera : m_found.Cameras) {
        if (camera->Enabled() && camera->TargetTexture()) {
            const std::shared_ptr<RenderTexture>& texture = camera->TargetTexture();
            glBindFramebuffer(GL_FRAMEBUFFER, Upload(texture).Framebuffer);
            glViewport(0, 0, texture->Width(), texture->Height());
            // LevelOf reads the camera's pixel height, so the size must be set before the camera
            // is drawn.
            camera->SetPixelSize(texture->Width(), texture->Height());
            DrawCamera(*camera, texture.get());
        }
    }
    target.Bind();
    const auto main = std::ranges::find_if(m_found.Cameras, &Camera::DrawsToScreen);
    if (main != m_found.Cameras.end()) {
        (*main)->SetPixelSize(target.Width(), target.Height());
        DrawCamera(**main, nullptr);
    } else {
        // With no camera for the screen, the target becomes opaque black instead of keeping its
        // old contents.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

} // namespace engine
