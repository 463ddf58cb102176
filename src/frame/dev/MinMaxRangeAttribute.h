// The limits of a configuration field that the editor shows as a range.
#pragma once

struct MinMaxRangeAttribute {
    float minLimit = 0.0f;
    float maxLimit = 1.0f;
};
