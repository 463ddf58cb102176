// The invisible leader's tuning inside the character configuration: its forward speed, the
// distance band over which it speeds up, and its start pose. The constructor holds the
// defaults; the asset may override any of them.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class FieldReader;
}

struct CharacterControllerParameters {
    float NormalXSpeed = 58.0f;
    float NormalZSpeed = 58.0f;
    float SpeedUpMaxScale = 1.3f;
    int SpeedUpStartDistance = 200;
    int SpeedUpEndDistance = 2000;
    float YRotationMaxValue = 30.0f;
    float YBackMiddleRotationSpeed = 30.0f;
    float YBackMiddleRotationTime = 0.03f;
    glm::vec3 OriPosition{0.0f};
    glm::vec3 OriRotation{0.0f};
    glm::vec3 StartPosition{0.0f};
    glm::vec3 StartRotation{0.0f};

    void Load(const engine::FieldReader& fields);
};
