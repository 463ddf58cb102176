#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// An Ogg Vorbis file's length: the sample position of its last page over the sample rate
// in the identification header that opens the stream.
float OggLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    static constexpr std::string_view Capture = "OggS";
    static constexpr std::string_view Identification = "\x01vorbis";
    const auto at = [&](std::size_t i, std::string_view text) {
        return i + text.size() <= bytes.size() && std::equal(text.begin(), text.end(), bytes.begin() + i);
    };
    if (!at(0, Capture) || bytes.size() < 28) {
        return 0.0f;
    }
    const std::size_t header = 27 + bytes[26]; // the first packet follows the segment table
    if (!at(header, Identification) || header + 16 > bytes.size()) {
        return 0.0f;
    }
    const auto rate = static_cast<double>(LittleEndian(&bytes[header + 12], 4));
    for (std::size_t i = bytes.size() - Capture.size(); i > 0; --i) {
        if (at(i, Capture) && i + 14 <= bytes.size()) {
            const auto samples = static_cast<double>(LittleEndian(&bytes[i + 6], 8));
            return rate > 0.0 ? static_cast<float>(samples / rate) : 0.0f;
        }
    }
    return 0.0f;
}

// How long the sound in a WAV or OGG file plays, read without a mixer; 0 when unknown.
float FileLength(const std::filesystem::path& file) {
    if (file.extension() == ".ogg") {
        return OggLength(file);
    }
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &bytes)) {
        return 0.0f;
    }
    SDL_FreeWAV(buffer);
    const int frameBytes = wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    return frameBytes > 0 && wav.freq > 0
               ? static_cast<float>(bytes) / static_cast<float>(frameBytes * wav.freq)
               : 0.0f;
}

} // namespace

AudioClip::AudioClip(std::string id, Mix_Chunk* chunk, float length)
    : m_id(std::move(id)), m_chunk(chunk), m_length(length) {}

AudioClip::AudioClip(std::string id, Mix_Chunk* chunk) : m_id(std::move(id)), m_chunk(chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (m_chunk && Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        const auto bytesPerSecond =
            static_cast<float>(frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        m_length = static_cast<float>(m_chunk->alen) / bytesPerSecond;
    }
}

AudioClip::~AudioClip() {
    if (m_chunk) {
        Mix_FreeChunk(m_chunk);
    }
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view id) {
    return Load(Resources::Get(), id);
}

std::shared_ptr<AudioClip> AudioClip::Load(const Resources& content, std::string_view id) {
    const std::filesystem::path folder = content.Root() / "Audio";
    static constexpr std::array<const char*, 2> Extensions{".wav", ".ogg"};
    for (const char* extension : Extensions) {
        const std::filesystem::path file = folder / (std::string(id) + extension);
        if (std::filesystem::is_regular_file(file)) {
            return LoadFile(file, std::string(id));
        }
    }
    Log::Warning("audio clip '" + std::string(id) + "' not found (no content/Audio/" + std::string(id) +
                 ".wav or .ogg)");
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string id) {
    AudioDevice::Open();
    if (!AudioDevice::IsMixing()) {
        if (!std::filesystem::is_regular_file(file)) {
            Log::Warning("audio clip '" + id + "': no file " + file.string());
            return nullptr;
        }
        const float length = FileLength(file);
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(id), nullptr, length));
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!chunk) {
        Log::Warning("audio clip '" + id + "' did not load from " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(id), chunk));
}

} // namespace engine
