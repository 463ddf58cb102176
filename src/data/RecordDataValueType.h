// What one run-record slot holds: a single integer or a fixed-length integer list. Read
// from each row of the run-record configuration; the element factory picks the class by it.
#pragma once

#include <array>
#include <string_view>

enum class RecordDataValueType {
    IntValue,
    IntArrayValue,
};

inline constexpr std::array<std::string_view, 2> RecordDataValueTypeNames = {"IntValue", "IntArrayValue"};
