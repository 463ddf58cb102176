// The islands' configuration asset: one row per island with its theme, its rank (the
// tier it is unlocked in, from 0) and its place in the island lists of the screens.
// ThemeData reads it when it is created.
#pragma once

#include "frame/types/ThemeType.h"

#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

struct ThemeDataConfigElement {
    // A label for the editor; the screens show the island's name from the text banks.
    std::string Name;
    ThemeType Type = ThemeType::ThemeCity;
    int Rank = 0;
    int UIOrder = 0;
};

struct ThemeDataConfig {
    // Lists each of the eight islands exactly once, in any order; any other list stops
    // with an engine::ContentError naming the file.
    void Load(const engine::FieldReader& fields);

    std::vector<ThemeDataConfigElement> ConfigElementList;
};
