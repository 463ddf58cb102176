// Turning a recipe into its clip: rendered at the recipe's length, finished (rumble taken
// out, mono mixed down, a one-shot's ends eased, scaled to a common peak) and written to
// <root>/Audio/<id>.wav. The generator's main calls it.
#pragma once

#include "Buffer.h"
#include "Recipes.h"

#include <filesystem>

namespace sounds {

// Every clip peaks here: about -3 dB below full scale.
inline constexpr float PeakLevel = 0.7f;

Buffer Render(const Recipe& recipe);

void WriteClip(const std::filesystem::path& root, const Recipe& recipe);

} // namespace sounds
