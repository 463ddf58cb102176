// The run record of one character element: which character ran and what it used. Made
// fresh whenever the element is reset; the queue posts it when the element joins.
#pragma once

#include <array>

class CharacterElementTempRecord {
public:
    static constexpr int ItemSlots = 10;

    // A negative id -t stands for a random found character of theme t.
    explicit CharacterElementTempRecord(int type);

    int Type;
    float RunTime = 0.0f;
    std::array<int, ItemSlots> ItemCountArray{};
    std::array<float, ItemSlots> ItemGlobalTimeArray{};
    std::array<float, ItemSlots> ItemOnceMaxTimeArray{};
};
