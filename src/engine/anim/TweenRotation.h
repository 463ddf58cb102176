// Turns its object's local rotation from the euler angles From to To (degrees), by
// blending the angles, so a turn of more than 180 degrees goes the long way as written.
// Layouts set it up, game code plays it.
#pragma once

#include "engine/anim/Tweener.h"

#include <glm/glm.hpp>

namespace engine {

class TweenRotation final : public Tweener {
public:
    glm::vec3 From{0.0f};
    glm::vec3 To{0.0f};

    void Load(const FieldReader& fields);

protected:
    void OnSample(float value, bool finished) override;
};

} // namespace engine
