// The package of every pooled effect: an effect may be parented to a character or the
// runner and scaled with it while shown, so on return it goes back under the parent and
// to the local scale it had when the package was made.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "pools/PrefabPackage.h"

#include <glm/vec3.hpp>

class EffectPackage final : public PrefabPackage {
public:
    explicit EffectPackage(PrefabElement* element);

    void UpdatePackage(PrefabElement* newElement) override;
    void UsePackage() override {}
    void ResetPackage() override;

private:
    engine::Handle<engine::Transform> m_initParent;
    glm::vec3 m_initScale{1.0f};
};
