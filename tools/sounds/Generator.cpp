/*
 * Renders a recipe into a finished buffer and saves it as a clip, with scaling last because each
 * earlier step can change the peak.
 */
#include "Generator.h"

#include "Effects.h"
#include "Envelope.h"
#include "Rng.h"
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sounds {
namespace {

void EaseEnds(Buffer& sound) {
    const double length = sound.Seconds();
    // A quarter of the clip, within limits: 1 second fades out over 0.25 and 4 seconds over 0.3.
    const double out = std::clamp(0.25 * length, 0.02, 0.3);
    sound.Process([&](std::size_t frame, float& l, float& r) {
        const auto gain =
            static_cast<float>(Fade(static_cast<double>(frame) / sound.Rate(), length, 0.001, out));
        l *= gain;
        r *= gain;
    });
}

} // namespace

Buffer Render(const Recipe& recipe) {
    Buffer sound(Rate, static_cast<std::size_t>(std::llround(recipe.Seconds * Rate)), recipe.Loop);
    Rng rng(recipe.Id);
    recipe.Render(sound, rng);
    Filter(sound, Pass::High, 25.0);
    if (recipe.Channels == 1) {
        for (std::size_t i = 0; i < sound.Frames(); ++i) {
            // Both sides get the average, so the peak measured below is that of the mono mix.
            sound.Left()[i] = sound.Right()[i] = 0.5f * (sound.Left()[i] + sound.Right()[i]);
        }
    }
    // A loop is left alone, as fading its ends would make a dip at the seam.
    if (!recipe.Loop) {
        EaseEnds(sound);
    }
    const float peak = sound.Peak();
    // A silent clip has no peak to divide by and stays silent.
    if (peak > 0.0f) {
        sound.Scale(PeakLevel / peak);
    }
    return sound;
}

void WriteClip(const std::filesystem::path& root, const Recipe& recipe) {
    std::filesystem::create_directories(root / "Audio");
    WriteWav(root / "Audio" / (std::string(recipe.Id) + ".wav"), Render(recipe), recipe.Channels);
}

} // namespace sounds
