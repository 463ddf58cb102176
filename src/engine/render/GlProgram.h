// Builds GL shader programs from source text for the renderer, and the sources of the
// programs it draws with: lit meshes and camera-facing particle quads.
#pragma once

namespace engine::gl {

// Needs a current GL context; throws std::runtime_error with the driver's log when a
// stage does not compile or the program does not link.
unsigned int LinkProgram(const char* vertexSource, const char* fragmentSource);

extern const char* const MeshVertexShader;
extern const char* const MeshFragmentShader;
extern const char* const ParticleVertexShader;
extern const char* const ParticleFragmentShader;

} // namespace engine::gl
