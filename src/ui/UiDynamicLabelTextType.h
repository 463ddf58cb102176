// The kind of value a dynamic label's slot holds, and the names its configuration may
// write them by (index = value).
#pragma once

#include <array>
#include <string_view>

enum class UiDynamicLabelTextType { floatText, intText, stringText, staticText };

inline constexpr std::array<std::string_view, 4> UiDynamicLabelTextTypeNames = {"floatText", "intText",
                                                                                "stringText", "staticText"};
