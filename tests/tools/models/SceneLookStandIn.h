// The island variants of the weather carry a "SceneLook" component (fog and ambient
// light). Where no engine component of that name is registered yet, the tests register
// this stand-in, which insists on the four fields and their ranges.
#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <glm/vec3.hpp>

namespace modelstest {

class SceneLookStandIn : public engine::Component {
public:
    void Load(const engine::FieldReader& fields) {
        for (const char* key : {"FogColor", "AmbientLight"}) {
            const glm::vec3 colour = fields.Get<glm::vec3>(key);
            for (int i = 0; i < 3; ++i) {
                if (!(colour[i] >= 0.0f && colour[i] <= 1.0f)) {
                    fields.Fail(key, "must hold parts from 0 to 1");
                }
            }
        }
        FogStart = fields.Get<float>("FogStart");
        FogEnd = fields.Get<float>("FogEnd");
        if (!(FogStart >= 0.0f && FogEnd > FogStart)) {
            fields.Fail("FogEnd", "must lie beyond FogStart");
        }
    }
    float FogStart = 0.0f;
    float FogEnd = 0.0f;
};

inline void RegisterSceneLookIfMissing() {
    if (!engine::ComponentRegistry::Find("SceneLook")) {
        engine::ComponentRegistry::Register<SceneLookStandIn>("SceneLook");
    }
}

} // namespace modelstest
