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
    // The island's scene object, whose Animator (if any) shows its looks by "state" (0
    // locked, 1 the unlock, 2 unlocked), and the transform whose children are its
    // character slots.
    engine::Transform* IslandObject = nullptr;
    engine::Transform* CharacterParent = nullptr;
    // The island object then has the children "VendingMachine" (an Animator: "state" 10,
    // 20, 30 for machine levels 1 to 3) and "Coin" (an Animator: "state" 0 empty, 1 heap).
    bool HasVendingMachine = false;
    // The scene paths the two transforms are found by when the hub starts.
    std::string IslandObjectPath;
    std::string CharacterParentPath;
};
