// One baked light map: a picture of the light that falls on the meshes it covers. The
// render settings hold a scene's list of them; a mesh renderer names one by its index, and
// the renderer multiplies that renderer's lit colour by it.
#pragma once

#include <memory>

namespace engine {

class Texture;

struct LightmapData {
    // Read at the mesh's second texture coordinates (its first when it has no second). A
    // channel of 0.5 leaves the lit colour as it is, 1 doubles it and 0 turns it black.
    std::shared_ptr<Texture> LightmapColor;
};

} // namespace engine
