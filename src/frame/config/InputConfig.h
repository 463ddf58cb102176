// The drag-to-steer input's tuning record in the global configuration: screen pixels per
// unit of sideways movement (set by the steering setting) and units per such step.
#pragma once

namespace engine {
class FieldReader;
}

struct InputConfig {
    // Every field is required; a unit or scale that is not positive stops loading.
    void Load(const engine::FieldReader& fields);

    float XInputUnit = 250.0f;
    float XInputScale = 1.0f;
    float KeepChangeValueFramesMaxCount = 0.0f;
};
