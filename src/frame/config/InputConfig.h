// The drag-to-steer input's tuning record in the global configuration.
// Its fields arrive with the run input; today the record is empty.
#pragma once

namespace engine {
class FieldReader;
}

struct InputConfig {
    void Load(const engine::FieldReader& /*fields*/) {}
};
