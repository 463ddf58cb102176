/*
 * Reads the character record, passing the buff and leader parts to their own loads, and then
 * checks the sizes against each other. A fault inside a nested part stops loading before the
 * checks here run.
 */
#include "frame/config/CharacterConfig.h"

#include "engine/assets/FieldReader.h"

void CharacterConfig::Load(const engine::FieldReader& fields) {
    ElementCacheSize = fields.Get<int>("ElementCacheSize");
    StateCacheMaxNumber = fields.Get<int>("StateCacheMaxNumber");
    QueueMaxSize = fields.Get<int>("QueueMaxSize");
    QueueElementOffset = fields.Get<float>("QueueElementOffset");
    CharacterFromInUnitLevelNum = fields.Get<int>("CharacterFromInUnitLevelNum");
    CharacterEndInUnitLevelNum = fields.Get<int>("CharacterEndInUnitLevelNum");
    BaseScale = fields.Get<float>("BaseScale");
    BuffConfig.Load(fields.Child("BuffConfig"));
    CharacterBigHideTipMaterial = fields.Get<glm::vec4>("CharacterBigHideTipMaterial");
    // Without this block the leader keeps the defaults of its struct.
    if (fields.Has("ControllerParameters")) {
        ControllerParameters.Load(fields.Child("ControllerParameters"));
    }
    if (ElementCacheSize < 1) {
        fields.Fail("ElementCacheSize", "must be at least 1: the run draws that many animals of each island");
    }
    if (QueueMaxSize < 2) {
        fields.Fail("QueueMaxSize", "needs at least two slots");
    }
    // Equal sizes pass: a queue of 5 slots needs a ring of 5 or more. With the check above, the
    // ring holds at least two samples.
    if (StateCacheMaxNumber < QueueMaxSize) {
        fields.Fail("StateCacheMaxNumber", "the path ring must hold at least QueueMaxSize samples");
    }
    if (BaseScale <= 0.0f) {
        fields.Fail("BaseScale", "must be positive");
    }
}
