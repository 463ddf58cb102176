// Every clip the generator makes: id (the file Audio/<id>.wav), length, loop, channels, what
// it is and the function that renders it. The generator walks the table, the build lists
// its outputs from it and the sound tests check the files against it.
#pragma once

#include "Buffer.h"
#include "Rng.h"

#include <span>
#include <string_view>

namespace sounds {

// Every clip's sample rate: the mixer's output rate (engine/audio/AudioDevice), so the game
// loads the clips as they stand instead of resampling each one at start-up.
inline constexpr int Rate = 44100;

struct Recipe {
    std::string_view Id;
    double Seconds = 1.0;
    bool Loop = false;
    int Channels = 1;
    std::string_view What;
    void (*Render)(Buffer& out, Rng& rng) = nullptr;
};

std::span<const Recipe> Recipes();

// The recipe of `id`; std::invalid_argument when there is none.
const Recipe& FindRecipe(std::string_view id);

} // namespace sounds
