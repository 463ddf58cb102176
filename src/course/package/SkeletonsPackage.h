// The package of the skeletons: the parts of the child "body", which the runners scatter,
// go back to their places on return, and the near trigger (first child of the second
// child, when there is one) is re-armed; the hit boxes are on again at the next spawn.
#pragma once

#include "course/package/NearTrigger.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "pools/PrefabPackage.h"

#include <glm/vec3.hpp>
#include <utility>
#include <vector>

class SkeletonsPackage final : public PrefabPackage {
public:
    explicit SkeletonsPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override;
    void ResetPackage() override;

private:
    void Read();

    std::vector<std::pair<engine::Handle<engine::Transform>, glm::vec3>> m_parts;
    NearTrigger m_nearTrigger;
};
