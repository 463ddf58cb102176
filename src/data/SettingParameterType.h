// The four player settings, by their slot in the settings record and in its
// configuration list: sound, music, graphics quality and steering sensitivity.
#pragma once

#include <array>
#include <string_view>

enum class SettingParameterType {
    SettingOpenSound,
    SettingOpenMusic,
    SettingCustomQuality,
    SettingHandle,
    SettingParameterTypeCount,
};

inline constexpr std::array<std::string_view, 4> SettingParameterTypeNames = {
    "SettingOpenSound", "SettingOpenMusic", "SettingCustomQuality", "SettingHandle"};
