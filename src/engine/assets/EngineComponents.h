// The engine's own components by the names scene and prefab files use: camera, light,
// mesh renderer, scene look, particles, the colliders, rigid body and audio source. The
// game's boot and tests that build scenes call RegisterEngineComponents once before
// loading content.
#pragma once

namespace engine {

void RegisterEngineComponents();

} // namespace engine
