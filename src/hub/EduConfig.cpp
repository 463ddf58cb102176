/*
 * Sets up the hub in two phases: Load copies names and flags out of the scene file, and Resolve
 * later turns the names into transforms of the running world. Load must come first, since Resolve
 * walks the list and the paths it filled, and Source carries the file context over into Resolve's
 * messages. Each lookup goes through FindScenePath, and a name that finds nothing becomes a
 * content error instead of a null pointer in the config.
 */
#include "hub/EduConfig.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

constexpr int IslandThemeCount = static_cast<int>(ThemeType::ThemeCount);

// Turns a null lookup into an error, so callers may use the result unchecked. `field` is the part
// of the message after the source, for example "IslandConfigList[2].IslandObject".
engine::Transform* Resolved(const engine::World& world, const std::string& path, const std::string& source,
                            const std::string& field) {
    engine::Transform* found = FindScenePath(world, path);
    if (!found) {
        throw engine::ContentError(source + "." + field + " names '" + path +
                                   "', which is not an object of the hub scene");
    }
    return found;
}

} // namespace

// Only a root answers the first name: the screens have objects of the same names (the
// splash has a "Logo") below their own roots.
engine::Transform* FindScenePath(const engine::World& world, const std::string& path) {
    // For "A/B/C" the root name is "A" and "B/C" is searched below that root. Without a slash,
    // find gives npos, the whole path is the root name and the root itself is the answer.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = std::string_view(path).substr(0, slash);
    for (engine::Transform* root : world.FindObjectsOfType<engine::Transform>()) {
        if (root->Parent() == nullptr && root->GetGameObject()->Name() == rootName) {
            // The first root with the name decides: when the rest of the path is not below it, no
            // other root of the same name is tried.
            return slash == std::string::npos ? root : root->Find(std::string_view(path).substr(slash + 1));
        }
    }
    return nullptr;
}

void EduConfig::Load(const engine::FieldReader& fields) {
    Source = fields.Context();
    // Clearing the list first lets a second Load replace the islands instead of appending to them.
    IslandConfigList.clear();
    for (const engine::FieldReader& island : fields.Elements("IslandConfigList")) {
        IslandConfig config;
        const int theme = island.Get<int>("ThemeType");
        // The range is checked on the plain int before the cast, so that only real island themes
        // enter the list. The message spells the range out and has to change together with the
        // enum.
        if (theme < 0 || theme >= IslandThemeCount) {
            island.Fail("ThemeType", "must be an island theme, 0 to 7");
        }
        config.ThemeType = static_cast<::ThemeType>(theme);
        config.IslandObjectPath = island.Get<std::string>("IslandObject");
        config.CharacterParentPath = island.Get<std::string>("CharacterParent");
        config.HasVendingMachine = island.GetOr<bool>("HasVendingMachine", false);
        IslandConfigList.push_back(std::move(config));
    }
    PartyBaseObjectPath = fields.Get<std::string>("PartyBaseObject");
    CameraConfig.Load(fields.Child("CameraConfig"));
    const engine::FieldReader logo = fields.Child("LogoConfig");
    LogoConfig.LogoPath = logo.Get<std::string>("Logo");
    LogoConfig.LogoPositionRootPath = logo.Get<std::string>("LogoPositionRoot");
}

void EduConfig::Resolve(const engine::World& world) {
    for (std::size_t i = 0; i < IslandConfigList.size(); ++i) {
        IslandConfig& island = IslandConfigList[i];
        const std::string field = "IslandConfigList[" + std::to_string(i) + "]";
        island.IslandObject = Resolved(world, island.IslandObjectPath, Source, field + ".IslandObject");
        island.CharacterParent =
            Resolved(world, island.CharacterParentPath, Source, field + ".CharacterParent");
    }
    PartyBaseObject = Resolved(world, PartyBaseObjectPath, Source, "PartyBaseObject");
    // The camera config names its own fields; the callback adds the prefix and the source, so its
    // errors read like the others.
    CameraConfig.Resolve([&](const std::string& path, const std::string& field) {
        return Resolved(world, path, Source, "CameraConfig." + field);
    });
    LogoConfig.Logo = Resolved(world, LogoConfig.LogoPath, Source, "LogoConfig.Logo");
    LogoConfig.LogoPositionRoot =
        Resolved(world, LogoConfig.LogoPositionRootPath, Source, "LogoConfig.LogoPositionRoot");
}
