// The party record's configuration asset ("DataConfig/Party Data Config"): how many
// different sponsor ids the party's six sponsor slots are drawn from. PartyData reads it
// when it is created.
#pragma once

namespace engine {
class FieldReader;
}

struct PartyDataConfig {
    // The field is optional (9 sponsor ids).
    void Load(const engine::FieldReader& fields);

    // Six distinct sponsors need at least seven ids.
    int MaxAdIdNumber = 9;
};
