// The settings record's configuration asset ("DataConfig/Setting Data Config"): the
// initial value of each setting, listed in SettingParameterType order. SettingData reads
// entry i as the initial value of setting i.
#pragma once

#include "data/SettingParameterType.h"

#include <vector>

namespace engine {
class FieldReader;
}

struct SettingDataConfigElement {
    SettingParameterType Type = SettingParameterType::SettingOpenSound;
    int InitValue = 0;
};

struct SettingDataConfig {
    // Fewer than four entries stops with a content error.
    void Load(const engine::FieldReader& fields);

    std::vector<SettingDataConfigElement> ConfigElementList;
};
