// The theme element configurations of the global configuration.
// Its fields arrive with the theme elements; today the record is empty.
#pragma once

namespace engine {
class FieldReader;
}

struct ThemeConfig {
    void Load(const engine::FieldReader& /*fields*/) {}
};
