// One themed island of the hub as the hub scene sets it up: its theme, its object, the
// parent of its character slots and whether it has a vending machine. Read by EduConfig;
// the island object built from it is NormalIsland.
#pragma once

#include "frame/types/ThemeType.h"

#include <string>

namespace engine {
class Transform;
}

struct IslandConfig {
    ::ThemeType ThemeType = ::ThemeType::ThemeCity;
    // The island's scene object and the transform whose children are its character slots.
    engine::Transform* IslandObject = nullptr;
    engine::Transform* CharacterParent = nullptr;
    bool HasVendingMachine = false;
    // The scene paths the two transforms are found by when the hub starts.
    std::string IslandObjectPath;
    std::string CharacterParentPath;
};
