// Moves its object's local position from From to To.
// Screens slide their panels in and out with it; layouts set it up (From, To and the
// fields of every tween), game code plays it.
#pragma once

#include "engine/anim/Tweener.h"

#include <glm/glm.hpp>

namespace engine {

class TweenPosition final : public Tweener {
public:
    glm::vec3 From{0.0f};
    glm::vec3 To{0.0f};

    void Load(const FieldReader& fields);

protected:
    void OnSample(float value, bool finished) override;
};

} // namespace engine
