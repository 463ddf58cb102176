// The hub driver's setup, the "Config" of the hub scene's EduManager: the islands in
// loading order, the party island, the camera and the logo. Load reads the scene file;
// Resolve finds the named scene objects when the driver starts.
#pragma once

#include "hub/EduCameraConfig.h"
#include "hub/EduLogoConfig.h"
#include "hub/IslandConfig.h"

#include <string>
#include <vector>

namespace engine {
class FieldReader;
class Transform;
class World;
} // namespace engine

struct EduConfig {
    std::vector<IslandConfig> IslandConfigList;
    engine::Transform* PartyBaseObject = nullptr;
    EduCameraConfig CameraConfig;
    EduLogoConfig LogoConfig;

    std::string PartyBaseObjectPath;
    // The file and field the paths came from, for the messages of Resolve.
    std::string Source;

    void Load(const engine::FieldReader& fields);
    // Finds every named object ("Root/Child/..." from a root object of the scene); a name
    // that finds nothing stops the hub with a content error naming the field.
    void Resolve(const engine::World& world);
};

// The transform at `path` ("Root/Child/..."), the first segment naming an active root
// object of the world; null when nothing is there.
engine::Transform* FindScenePath(const engine::World& world, const std::string& path);
