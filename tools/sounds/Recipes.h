// Every clip the generator makes: id (the file Audio/<id>.wav), length, loop, format, what
// it is and the function that renders it. The generator walks the table, the build lists
// its outputs from it and the sound tests check the files against it.
#pragma once

#include "Buffer.h"
#include "Rng.h"

#include <span>
#include <string_view>

namespace sounds {

struct Recipe {
    std::string_view Id;
    double Seconds = 1.0;
    bool Loop = false;
    int Channels = 1;
    int Rate = 22050;
    std::string_view What;
    void (*Render)(Buffer& out, Rng& rng) = nullptr;
};

std::span<const Recipe> Recipes();

// The recipe of `id`; std::invalid_argument when there is none.
const Recipe& FindRecipe(std::string_view id);

} // namespace sounds
