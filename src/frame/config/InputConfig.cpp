/*
 * Reads the steering record and refuses a unit or scale of zero or below; the frame count is taken
 * as given.
 */
#include "frame/config/InputConfig.h"

#include "engine/assets/FieldReader.h"

void InputConfig::Load(const engine::FieldReader& fields) {
    XInputUnit = fields.Get<float>("XInputUnit");
    XInputScale = fields.Get<float>("XInputScale");
    KeepChangeValueFramesMaxCount = fields.Get<float>("KeepChangeValueFramesMaxCount");
    if (XInputUnit <= 0.0f) {
        fields.Fail("XInputUnit", "must be positive");
    }
    if (XInputScale <= 0.0f) {
        fields.Fail("XInputScale", "must be positive");
    }
}
