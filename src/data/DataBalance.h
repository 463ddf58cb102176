// The balance configuration, loaded from "DataConfig/Data Balance Config". Today it
// reads the first start character and island; the formulas join with the player's data.
#pragma once

namespace engine {
class FieldReader;
}

class DataBalance {
public:
    void Load(const engine::FieldReader& fields);

    int FirstStartCharacter = 0;
    int FirstStartThemeType = 0;
};
