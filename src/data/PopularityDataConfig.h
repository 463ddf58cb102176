// The popularity record's configuration asset ("DataConfig/Popularity Data Config"): the
// popularity a new player starts with. PopularityData reads it when it is created and
// when it is reset.
#pragma once

namespace engine {
class FieldReader;
}

struct PopularityDataConfig {
    // The field is optional (200 points).
    void Load(const engine::FieldReader& fields);

    int PopularityValue = 200;
};
