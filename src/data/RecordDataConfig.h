// The run records' configuration asset ("DataConfig/Record Data Config"): one row per
// RecordDataType slot with its value type, bounds, initial value, list length and whether
// it persists. RecordData reads it when it is created.
#pragma once

#include "data/RecordDataElement.h"

#include <vector>

namespace engine {
class FieldReader;
}

struct RecordDataConfig {
    // Every field of every row is required; a name that is no RecordDataType, or a
    // negative list length, stops with a content error naming the row.
    void Load(const engine::FieldReader& fields);

    std::vector<RecordDataConfigElement> ConfigElementList;
};
