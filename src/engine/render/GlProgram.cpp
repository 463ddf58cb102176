/*
 * Compiles and links shader programs, and holds the GLSL sources for meshes and particles.
 * LinkProgram compiles both stages, attaches them and hands back a program that the caller owns; a
 * failure at either step becomes an exception carrying the driver's log. The attribute locations
 * and uniform names in the sources are a contract with the code that draws: buffers must be laid
 * out to match the locations, and uniforms are found by name.
 */
#include "engine/render/GlProgram.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        // The log is cut to fit the buffer, terminator included, and is read before the shader is
        // deleted because it goes with it.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader did not compile: ") + log);
    }
    return shader;
}

} // namespace

unsigned int LinkProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program is deleted, so the
    // program is then the only name left to manage.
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

unsigned int CreateWhiteTexture() {
    // Every byte is 0xff, so byte order does not matter, and multiplying a colour by the sampled
    // value leaves it unchanged.
    const std::uint32_t white = 0xffffffffu;
    GLuint name = 0;
    glGenTextures(1, &name);
    // The new texture stays bound to the active unit on return, replacing whatever was bound
    // there.
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return name;
}

// The model matrix and the colours are attributes, not uniforms, so instances within one draw can
// differ. A mat4 takes four locations, one per column, so aModel fills 3 to 6 and aColor starts at
// 7. For a model scaled by (2, 1, 1) the cofactors are diagonal (1, 2, 2), which tilts slanted
// normals away from x as the stretched surface needs.
const char* const MeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aRimColor;
layout(location = 9) in vec4 aTintColor;
layout(location = 10) in vec2 aLightmapUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vLightmapUv;
flat out vec4 vColor;
flat out vec4 vRimColor;
flat out vec4 vTintColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The cofactors of the model's 3 x 3 part turn normals as its inverse transpose does, up
    // to a scale the fragment stage normalises away; the determinant's sign keeps mirrored
    // objects' normals outward.
    mat3 m = mat3(aModel);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactors * aNormal * sign(dot(m[0], cofactors[0]));
    vUv = aUv;
    vLightmapUv = aLightmapUv;
    vColor = aColor;
    vRimColor = aRimColor;
    vTintColor = aTintColor;
    gl_Position = uViewProjection * world;
}
)";

// The order of the steps matters. The light map scales only the lit colour, so the rim added after
// it shows in baked shadow too; the tint scales both, and fog comes last so that the tint leaves
// the fog colour alone. Cubing the grazing term keeps the rim near the silhouette: 0.5 becomes
// 0.125. With a fog range of (10, 30), a point 20 away keeps half its own colour. uLightDirection
// is used as given and must have unit length.
const char* const MeshFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vLightmapUv;
flat in vec4 vColor;
flat in vec4 vRimColor;
flat in vec4 vTintColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform int uLightmapped;
uniform sampler2D uLightmap;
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
    vec4 base = uTextured != 0 ? vColor * texture(uTexture, vUv) : vColor;
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    vec3 lit = base.rgb * (uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0));
    if (uLightmapped != 0) {
        lit *= 2.0 * texture(uLightmap, vLightmapUv).rgb;
    }
    float grazing = 1.0 - max(dot(n, toCamera), 0.0);
    lit += vRimColor.rgb * vRimColor.a * grazing * grazing * grazing;
    lit *= vTintColor.rgb;
    if (uFog != 0) {
        float visible = clamp((uFogRange.y - distance(uCameraPosition, vWorld)) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        lit = mix(uFogColor, lit, visible);
    }
    oColor = vec4(lit, base.a * vTintColor.a);
}
)";

// Spreads each quad along the camera's right and up axes, so it faces the viewer. Corners run from
// -0.5 to 0.5 to give texture coordinates from 0 to 1, which makes the w of aCentreAndSize the
// full side length: at size 2, corner (0.5, 0.5) lies 1 right and 1 up of the centre.
const char* const ParticleVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreAndSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 world = aCentreAndSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreAndSize.w;
    vWorld = world;
    vUv = aCorner + 0.5;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The texture is sampled in every case, so an untextured particle needs a white one bound. With
// uRound set, alpha is whole up to 0.3 from the centre, half at 0.4 and zero from 0.5. Fog changes
// the colour but not the alpha.
const char* const ParticleFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uTint;
uniform sampler2D uTexture;
uniform int uRound;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 oColor;
void main() {
    vec4 color = vColor * uTint * texture(uTexture, vUv);
    if (uRound != 0) {
        color.a *= 1.0 - smoothstep(0.3, 0.5, length(vUv - 0.5));
    }
    if (uFog != 0) {
        float visible = clamp((uFogRange.y - distance(uCameraPosition, vWorld)) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        color.rgb = mix(uFogColor, color.rgb, visible);
    }
    oColor = color;
}
)";

} // namespace engine::gl
