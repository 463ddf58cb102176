// The characters' tuning record in the global configuration: the queue, its buffs and
// the big-size material. Its fields arrive with the character queue; today the record is empty.
#pragma once

namespace engine {
class FieldReader;
}

struct CharacterConfig {
    void Load(const engine::FieldReader& /*fields*/) {}
};
