// The package of the boulders: the rock body (first child) goes back to its place on
// return and has its collider on again at the next spawn; the boulder removes itself 200
// behind the runner.
#pragma once

#include "course/ai/AutoRemoveAi.h"
#include "course/package/AiPackage.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

class ObstaclePackage final : public AiPackage<AutoRemoveAi> {
public:
    explicit ObstaclePackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void ReadBody();

    engine::Handle<engine::Transform> m_body;
    glm::vec3 m_bodyLocalPosition{0.0f};
};
