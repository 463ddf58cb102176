/*
 * Reads the buff tuning and refuses a list that could not be indexed by buff type. The outer load
 * hands each list entry to the element's own load, which checks the phase times, and then compares
 * the entry's type with its place. A count check after the loop completes the rule.
 */
#include "frame/config/CharacterBuffConfig.h"

#include "engine/assets/FieldReader.h"

#include <string>
#include <utility>

void CharacterBuffElementConfig::Load(const engine::FieldReader& fields) {
    Type = static_cast<BuffType>(fields.GetEnum("Type", BuffTypeNames));
    StateControlType =
        static_cast<BuffStateControlType>(fields.GetEnum("StateControlType", BuffStateControlTypeNames));
    HasRadio = fields.Get<bool>("HasRadio");
    BuffRadio = fields.Get<float>("BuffRadio");
    FiringTime = fields.Get<float>("FiringTime");
    KeepTime = fields.Get<float>("KeepTime");
    RecoveryTime = fields.Get<float>("RecoveryTime");
    // Each time is paired with its field name so that a failure names the field at fault.
    for (const auto& [name, time] : {std::pair{"FiringTime", FiringTime}, std::pair{"KeepTime", KeepTime},
                                     std::pair{"RecoveryTime", RecoveryTime}}) {
        if (time < 0.0f) {
            fields.Fail(name, "must not be negative");
        }
    }
    // A timed buff ramps its factor over the firing phase: a phase of no time has no ramp.
    const bool timed = StateControlType == BuffStateControlType::TimeControlBuff ||
                       StateControlType == BuffStateControlType::RockBuff;
    // A firing time of 0 passes the loop above, because buffs of the other control types may have
    // it, and is refused only here.
    if (timed && FiringTime <= 0.0f) {
        fields.Fail("FiringTime", "must be positive for a buff timed by its phases");
    }
}

void CharacterBuffConfig::Load(const engine::FieldReader& fields) {
    BuffReadyNeedSkillNumber = fields.Get<int>("BuffReadyNeedSkillNumber");
    if (BuffReadyNeedSkillNumber < 1) {
        fields.Fail("BuffReadyNeedSkillNumber",
                    "must be at least 1: the ability is ready after that many skill elements");
    }
    // Emptied first, since entries left from an earlier load would shift the places checked below.
    BuffList.clear();
    for (const engine::FieldReader& entry : fields.Elements("BuffList")) {
        BuffList.emplace_back().Load(entry);
        // The entry is already in the list, so its place is the size less one: after the third
        // entry the size is 3 and the type must be 2.
        const int expected = static_cast<int>(BuffList.size()) - 1;
        if (static_cast<int>(BuffList.back().Type) != expected) {
            entry.Fail("Type", "entry " + std::to_string(expected) + " must be buff type " +
                                   std::to_string(expected));
        }
    }
    // A list that ends early passes the loop: nine entries of types 0 to 8 are all in place, and
    // only this count finds the tenth missing.
    if (BuffList.size() != static_cast<std::size_t>(BuffType::BuffTypeNum)) {
        fields.Fail("BuffList", "needs one entry for each of the ten buff types");
    }
}
