// Builds GL shader programs from source text for the 3D and UI renderers, the sources
// of the 3D programs (lit meshes and camera-facing particle quads), and the plain white
// texture that untextured draws sample.
#pragma once

namespace engine::gl {

// Needs a current GL context; throws std::runtime_error with the driver's log when a
// stage does not compile or the program does not link.
unsigned int LinkProgram(const char* vertexSource, const char* fragmentSource);
// A new 1 x 1 opaque white texture.
unsigned int CreateWhiteTexture();

extern const char* const MeshVertexShader;
extern const char* const MeshFragmentShader;
extern const char* const ParticleVertexShader;
extern const char* const ParticleFragmentShader;

} // namespace engine::gl
