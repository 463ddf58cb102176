// The run camera's tuning record in the global configuration (GloablCameraConfig).
// Its fields arrive with the run camera; today the record is empty.
#pragma once

namespace engine {
class FieldReader;
}

struct CameraConfig {
    void Load(const engine::FieldReader& /*fields*/) {}
};
