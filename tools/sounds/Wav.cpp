/*
 * Builds the whole file in memory, a 44-byte header followed by interleaved samples, and then
 * writes it in one go. The sizes in the header are computed from the frame count before any sample
 * is converted, so they must match what the loop appends.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sounds {
namespace {

// Appends the low `count` bytes, lowest first as the format requires: 0x1234 in 2 bytes becomes 34
// 12.
void Put(std::vector<char>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// Copies exactly four characters without the terminator, so `text` must hold at least four.
void PutText(std::vector<char>& bytes, const char* text) {
    bytes.insert(bytes.end(), text, text + 4);
}

// Clamping comes before the narrowing, so loud peaks flatten instead of wrapping: 1.5 gives 32767
// and -1.5 gives -32767.
std::int16_t Sample(float value) {
    return static_cast<std::int16_t>(std::clamp(std::lround(value * 32767.0f), -32767l, 32767l));
}

} // namespace

void WriteWav(const std::filesystem::path& file, const Buffer& sound, int channels) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("a clip is mono or stereo");
    }
    const auto frames = static_cast<std::uint32_t>(sound.Frames());
    const auto rate = static_cast<std::uint32_t>(sound.Rate());
    const auto blockAlign = static_cast<std::uint32_t>(2 * channels);
    const std::uint32_t dataBytes = frames * blockAlign;
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutText(bytes, "RIFF");
    // This size leaves out the first 8 bytes, the tag and the size itself: 44 - 8 = 36.
    Put(bytes, 36 + dataBytes, 4);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // PCM
    Put(bytes, static_cast<std::uint32_t>(channels), 2);
    Put(bytes, rate, 4);
    Put(bytes, rate * blockAlign, 4);
    Put(bytes, blockAlign, 2);
    Put(bytes, 16, 2);
    PutText(bytes, "data");
    Put(bytes, dataBytes, 4);
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
        if (channels == 1) {
            Put(bytes, static_cast<std::uint16_t>(Sample(0.5f * (sound.Left()[i] + sound.Right()[i]))), 2);
        } else {
            Put(bytes, static_cast<std::uint16_t>(Sample(sound.Left()[i])), 2);
            Put(bytes, static_cast<std::uint16_t>(Sample(sound.Right()[i])), 2);
        }
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened is caught here too, since its stream is already in a failed
    // state.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace sounds
