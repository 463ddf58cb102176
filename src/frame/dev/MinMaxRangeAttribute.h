// The limits of a configuration field that the editor shows as a range.
#pragma once

struct MinMaxRangeAttribute {
    float MinLimit = 0.0f;
    float MaxLimit = 1.0f;
};
