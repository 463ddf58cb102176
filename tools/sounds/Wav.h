// Writing a finished buffer as a RIFF WAVE file of 16-bit PCM samples, mono (the two
// sides' mean) or stereo. The generator writes every clip through it.
#pragma once

#include "Buffer.h"

#include <filesystem>

namespace sounds {

void WriteWav(const std::filesystem::path& file, const Buffer& sound, int channels);

} // namespace sounds
