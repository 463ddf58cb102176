// How a dynamic label composes its text, as a label object's component writes it: the
// keys of the fixed words in order, the kind of each value between them, and the most
// characters one number may take.
#pragma once

#include "ui/UiDynamicLabelTextType.h"

#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

struct UiDynamicLabelConfig {
    // Keys of GlobalStringConst::StaticLabelTextDic; at least one.
    std::vector<std::string> StaticLabelTextKeyArray;
    // At least one fewer than the keys; kinds by name or number.
    std::vector<UiDynamicLabelTextType> DynamicLabelTextTypeArray;
    int CacheLength = 1;

    // A key outside the table, too few slots or a length below 1 stop with a ContentError.
    void Load(const engine::FieldReader& fields);
};
