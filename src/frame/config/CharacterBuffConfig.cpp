#include "frame/config/CharacterBuffConfig.h"

#include "engine/assets/FieldReader.h"

#include <string>

void CharacterBuffElementConfig::Load(const engine::FieldReader& fields) {
    Type = static_cast<BuffType>(fields.GetEnum("Type", BuffTypeNames));
    StateControlType =
        static_cast<BuffStateControlType>(fields.GetEnum("StateControlType", BuffStateControlTypeNames));
    HasRadio = fields.Get<bool>("HasRadio");
    BuffRadio = fields.Get<float>("BuffRadio");
    FiringTime = fields.Get<float>("FiringTime");
    KeepTime = fields.Get<float>("KeepTime");
    RecoveryTime = fields.Get<float>("RecoveryTime");
    if (FiringTime < 0.0f || KeepTime < 0.0f || RecoveryTime < 0.0f) {
        fields.Fail("FiringTime", "phase times must not be negative");
    }
}

void CharacterBuffConfig::Load(const engine::FieldReader& fields) {
    BuffReadyNeedSkillNumber = fields.Get<int>("BuffReadyNeedSkillNumber");
    BuffList.clear();
    for (const engine::FieldReader& entry : fields.Elements("BuffList")) {
        BuffList.emplace_back().Load(entry);
        const int expected = static_cast<int>(BuffList.size()) - 1;
        if (static_cast<int>(BuffList.back().Type) != expected) {
            entry.Fail("Type", "entry " + std::to_string(expected) + " must be buff type " +
                                   std::to_string(expected));
        }
    }
    if (BuffList.size() != static_cast<std::size_t>(BuffType::BuffTypeNum)) {
        fields.Fail("BuffList", "needs one entry for each of the ten buff types");
    }
}
