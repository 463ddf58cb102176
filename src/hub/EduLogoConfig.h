// Where the hub scene keeps the game's logo and the marks over each island it may stand
// over. Read by EduConfig for EduLogoManager.
#pragma once

#include <string>

namespace engine {
class Transform;
}

struct EduLogoConfig {
    engine::Transform* Logo = nullptr;
    engine::Transform* LogoPositionRoot = nullptr;
    // The scene paths the transforms are found by when the hub starts.
    std::string LogoPath;
    std::string LogoPositionRootPath;
};
