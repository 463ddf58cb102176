// Scales its object's local scale from From to To.
// Screens pop buttons and panels with it; layouts set it up, game code plays it.
#pragma once

#include "engine/anim/Tweener.h"

#include <glm/glm.hpp>

namespace engine {

class TweenScale final : public Tweener {
public:
    glm::vec3 From{1.0f};
    glm::vec3 To{1.0f};

    void Load(const FieldReader& fields);

protected:
    void OnSample(float value, bool finished) override;
};

} // namespace engine
