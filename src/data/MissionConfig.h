// The mission slots and start missions of the global configuration.
// Its fields arrive with the missions; today the record is empty.
#pragma once

namespace engine {
class FieldReader;
}

struct MissionConfig {
    void Load(const engine::FieldReader& /*fields*/) {}
};
