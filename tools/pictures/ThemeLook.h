// The palette of each of the eight islands (city, rural, forest, punk, beach, desert,
// canyon, snow) and the landmark that marks it in island icons and previews. The grounds
// are told apart at a glance: dark asphalt, meadow green, forest green, violet steel, pale
// sand, golden dunes, red rock and blue-white snow.
#pragma once

#include "Colour.h"

#include <array>
#include <stdexcept>

namespace pictures {

inline constexpr int ThemeCount = 8;

enum class Landmark { Towers, Barn, Pines, Antenna, Palm, Cactus, Mesa, Peak };

struct ThemeLook {
    Colour Sky;
    Colour Water;
    Colour Ground;
    Colour Accent;
    Landmark Mark = Landmark::Towers;
};

inline ThemeLook LookOfTheme(int themeId) {
    static const std::array<ThemeLook, ThemeCount> Looks = {{
        {Colour::Hex(0x9ad1f5), Colour::Hex(0x3a86c8), Colour::Hex(0x5b6270), Colour::Hex(0xffb703),
         Landmark::Towers},
        {Colour::Hex(0xbde0fe), Colour::Hex(0x4ea8de), Colour::Hex(0x609c4a), Colour::Hex(0xd62828),
         Landmark::Barn},
        {Colour::Hex(0xb8e0c8), Colour::Hex(0x2a9d8f), Colour::Hex(0x3a7d44), Colour::Hex(0x8d5524),
         Landmark::Pines},
        {Colour::Hex(0x5a189a), Colour::Hex(0x3c096c), Colour::Hex(0x463a66), Colour::Hex(0xf72585),
         Landmark::Antenna},
        {Colour::Hex(0x90e0ef), Colour::Hex(0x00b4d8), Colour::Hex(0xf9d08a), Colour::Hex(0x52b788),
         Landmark::Palm},
        {Colour::Hex(0xffe8a3), Colour::Hex(0x48cae4), Colour::Hex(0xe2aa58), Colour::Hex(0x2d6a4f),
         Landmark::Cactus},
        {Colour::Hex(0xffc8a2), Colour::Hex(0x5e60ce), Colour::Hex(0xc8553d), Colour::Hex(0x8c2f39),
         Landmark::Mesa},
        {Colour::Hex(0xdbe9f6), Colour::Hex(0x74a9cf), Colour::Hex(0xeef5fc), Colour::Hex(0x6c8ebf),
         Landmark::Peak},
    }};
    if (themeId < 0 || themeId >= ThemeCount) {
        throw std::out_of_range("island id outside 0..7");
    }
    return Looks[static_cast<std::size_t>(themeId)];
}

} // namespace pictures
