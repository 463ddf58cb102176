#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstddef>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* FragmentSource = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uRimColor;
uniform vec4 uTintColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 oColor;
void main() {
    vec3 n = normalize(vNormal);
    vec4 base = uColor * texture(uTexture, vUv);
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    vec3 lit = base.rgb * (uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0));
    lit += uRimColor.rgb * uRimColor.a * pow(1.0 - max(dot(n, toCamera), 0.0), 3.0);
    lit *= uTintColor.rgb;
    if (uFog != 0) {
        float visible = clamp((uFogRange.y - distance(uCameraPosition, vWorld)) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        lit = mix(uFogColor, lit, visible);
    }
    oColor = vec4(lit, base.a * uTintColor.a);
}
)";

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader did not compile: ") + log);
    }
    return shader;
}

GLuint Link() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentSource);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader did not link: ") + log);
    }
    return program;
}

GLint Uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

} // namespace

Renderer::Renderer() : m_program(Link()) {
    glGenBuffers(1, &m_instances);
    const std::uint32_t white = 0xffffffffu;
    glGenTextures(1, &m_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glUseProgram(m_program);
    glUniform1i(Uniform(m_program, "uTexture"), 0);
}

Renderer::~Renderer() {
    for (auto& [id, mesh] : m_meshes) {
        glDeleteVertexArrays(1, &mesh.Vao);
        glDeleteBuffers(1, &mesh.Vertices);
        glDeleteBuffers(1, &mesh.Indices);
    }
    for (auto& [id, texture] : m_textures) {
        glDeleteTextures(1, &texture.Name);
    }
    glDeleteTextures(1, &m_whiteTexture);
    glDeleteBuffers(1, &m_instances);
    glDeleteProgram(m_program);
}

const Renderer::GpuMesh& Renderer::Upload(const Mesh& mesh) {
    if (const auto found = m_meshes.find(mesh.Id()); found != m_meshes.end()) {
        return found->second;
    }
    GpuMesh gpu;
    gpu.IndexCount = static_cast<int>(mesh.Indices().size());
    glGenVertexArrays(1, &gpu.Vao);
    glBindVertexArray(gpu.Vao);
    glGenBuffers(1, &gpu.Vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Uv)));
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribDivisor(3 + column, 1);
    }
    glGenBuffers(1, &gpu.Indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    return m_meshes.emplace(mesh.Id(), gpu).first->second;
}

unsigned int Renderer::Upload(const Texture& texture) {
    GpuTexture& gpu = m_textures[texture.Id()];
    if (gpu.Name != 0 && gpu.Version == texture.Version()) {
        return gpu.Name;
    }
    if (gpu.Name == 0) {
        glGenTextures(1, &gpu.Name);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.Name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gpu.Version = texture.Version();
    return gpu.Name;
}

void Renderer::UseMaterial(const Material& material) {
    glUniform4fv(Uniform(m_program, "uColor"), 1, glm::value_ptr(material.Color()));
    glUniform4fv(Uniform(m_program, "uRimColor"), 1, glm::value_ptr(material.RimColor()));
    glUniform4fv(Uniform(m_program, "uTintColor"), 1, glm::value_ptr(material.TintColor()));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, material.MainTexture() ? Upload(*material.MainTexture()) : m_whiteTexture);
}

void Renderer::Render(const World& world, RenderTarget& target) {
    m_stats = {};
    target.Bind();
    Camera* camera = Camera::Main(world);
    const glm::vec4 background = camera ? camera->BackgroundColor() : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    glClearColor(background.x, background.y, background.z, background.w);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) {
        return;
    }
    camera->SetPixelSize(target.Width(), target.Height());

    m_items.clear();
    for (const MeshRenderer* renderer : world.FindObjectsOfType<MeshRenderer>()) {
        if (renderer->Enabled() && renderer->GetMesh() && renderer->SharedMaterial()) {
            m_items.push_back({renderer->GetMesh().get(), renderer->SharedMaterial().get(),
                               renderer->GetTransform()->LocalToWorldMatrix()});
        }
    }
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        return a.MeshData->Id() != b.MeshData->Id() ? a.MeshData->Id() < b.MeshData->Id()
                                                    : a.Surface < b.Surface;
    });
    m_models.clear();
    for (const Item& item : m_items) {
        m_models.push_back(item.Model);
    }
    m_stats.Objects = static_cast<int>(m_items.size());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view mirrors z (the camera looks along +z), which turns outward faces clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(m_program);
    glUniformMatrix4fv(Uniform(m_program, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(camera->ViewProjectionMatrix()));
    glUniform3fv(Uniform(m_program, "uCameraPosition"), 1,
                 glm::value_ptr(camera->GetTransform()->Position()));
    const Light* light = Light::Main(world);
    const glm::vec3 lightColor = light ? light->Color() * light->Intensity() : glm::vec3(0.0f);
    const glm::vec3 lightDirection = light ? light->Direction() : glm::vec3(0.0f, -1.0f, 0.0f);
    glUniform3fv(Uniform(m_program, "uLightColor"), 1, glm::value_ptr(lightColor));
    glUniform3fv(Uniform(m_program, "uLightDirection"), 1, glm::value_ptr(lightDirection));
    const RenderSettings& settings = RenderSettings::Current();
    glUniform3fv(Uniform(m_program, "uAmbient"), 1, glm::value_ptr(settings.AmbientLight));
    glUniform1i(Uniform(m_program, "uFog"), settings.Fog ? 1 : 0);
    glUniform3fv(Uniform(m_program, "uFogColor"), 1, glm::value_ptr(settings.FogColor));
    glUniform2f(Uniform(m_program, "uFogRange"), settings.FogStart, settings.FogEnd);

    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_models.size() * sizeof(glm::mat4)),
                 m_models.data(), GL_STREAM_DRAW);
    for (std::size_t first = 0; first < m_items.size();) {
        std::size_t last = first + 1;
        while (last < m_items.size() && m_items[last].MeshData == m_items[first].MeshData &&
               m_items[last].Surface == m_items[first].Surface) {
            ++last;
        }
        const GpuMesh& mesh = Upload(*m_items[first].MeshData);
        UseMaterial(*m_items[first].Surface);
        glBindVertexArray(mesh.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, m_instances);
        for (GLuint column = 0; column < 4; ++column) {
            const std::size_t offset = first * sizeof(glm::mat4) + column * sizeof(glm::vec4);
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<const void*>(offset));
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(last - first));
        ++m_stats.Batches;
        first = last;
    }
    glBindVertexArray(0);
}

} // namespace engine
