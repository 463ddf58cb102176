// The version record's configuration asset ("DataConfig/Version Data Config"): the data
// version this build writes and whether a new player starts with candy. VersionData
// reads it at load to raise an older stored version.
#pragma once

namespace engine {
class FieldReader;
}

struct VersionDataConfig {
    // Both fields are optional (version 1, no candy).
    void Load(const engine::FieldReader& fields);

    int Version = 1;
    bool FirstHaveCandy = false;
};
