// The island theme's configuration in the global configuration (GlobalThemeConfig): one
// entry per group of pooled objects that a theme re-skins, with its templates, materials,
// textures or colours per island. The run's theme manager turns each entry into a theme
// element.
#pragma once

#include "frame/types/ObjectType.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
class Material;
} // namespace engine

struct ThemeElementConfig {
    // Fields: Name, Type (an ObjectType name), NameList, MaterialList (objects of Color,
    // RimColor, TintColor and an optional Texture asset path), TextureList and Prefab
    // (asset paths), Color ([r, g, b] or [r, g, b, a], parts from 0 to 1). Every list
    // that the group's kind reads must hold an entry for each island (two or three
    // colours an island for the splash and the drop-water effects).
    void Load(const engine::FieldReader& fields);

    // The pool id of the group (the rock group's own name); it also selects the kind.
    std::string Name;
    // The spawn pool that holds the group's pools.
    ObjectType Type = ObjectType::Landforms;
    // The pools of the rock group.
    std::vector<std::string> NameList;
    // One per island; built when the configuration loads and shared by every renderer
    // that shows it.
    std::vector<std::shared_ptr<engine::Material>> MaterialList;
    std::vector<std::string> TextureList;
    std::vector<std::string> Prefab;
    std::vector<glm::vec4> Color;
};

struct ThemeConfig {
    // An empty list stops loading with an engine::ContentError.
    void Load(const engine::FieldReader& fields);

    std::vector<ThemeElementConfig> ChangeObjectList;
};
