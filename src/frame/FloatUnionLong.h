// A float and a 64-bit integer over the same storage, the float in the low 32 bits:
// the scratch value of Util::QuickSqrt. The float is read and written through its bits,
// so the upper half stays whatever was stored there.
#pragma once

#include <bit>
#include <cstdint>

struct FloatUnionLong {
    std::int64_t LongValue = 0;

    float FloatValue() const { return std::bit_cast<float>(static_cast<std::uint32_t>(LongValue)); }
    void SetFloatValue(float value) {
        const auto low = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value));
        LongValue = static_cast<std::int64_t>((static_cast<std::uint64_t>(LongValue) & ~0xffffffffull) | low);
    }
};
