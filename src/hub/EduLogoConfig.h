// Where the hub scene keeps the game's logo and the marks over each island it may stand
// over. Read by EduConfig for EduLogoManager.
#pragma once

#include <string>

namespace engine {
class Transform;
}

struct EduLogoConfig {
    // Child 0 is the simplified-Chinese logo, child 1 every other language's.
    engine::Transform* Logo = nullptr;
    // Child i marks the logo's place over island i.
    engine::Transform* LogoPositionRoot = nullptr;
    // The scene paths the transforms are found by when the hub starts.
    std::string LogoPath;
    std::string LogoPositionRootPath;
};
