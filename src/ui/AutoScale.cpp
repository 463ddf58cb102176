/*
 * Sets an object's x scale once, on waking, from the screen's shape.
 */
#include "ui/AutoScale.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

void AutoScale::Load(const engine::FieldReader& fields) {
    OriXscale = fields.Get<float>("OriXscale");
    OriScreenRate = fields.Get<float>("OriScreenRate");
    // The negated comparison also rejects NaN.
    if (!(OriScreenRate > 0.0f)) {
        fields.Fail("OriScreenRate", "must be above 0");
    }
}

void AutoScale::Awake() {
    const float rate =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    glm::vec3 scale = GetTransform()->LocalScale();
    // With OriXscale 1 and OriScreenRate 0.5, a square screen gives 1 x 1 / 0.5 = 2; y and z are
    // kept.
    scale.x = rate * OriXscale / OriScreenRate;
    GetTransform()->SetLocalScale(scale);
}
