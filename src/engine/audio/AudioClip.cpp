#include "engine/audio/AudioClip.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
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

// The sounds the game plays: a header beyond these is damaged or hostile.
constexpr std::uint64_t MaxChannels = 8;
constexpr std::uint64_t MinRate = 1000;
constexpr std::uint64_t MaxRate = 384000;

struct SoundFormat {
    std::uint64_t Channels = 0;
    std::uint64_t Rate = 0;
};

// The format in the "fmt " chunk of a RIFF WAVE file; none when there is no such chunk.
std::optional<SoundFormat> WavFormat(std::ifstream& in) {
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        !std::equal(riff.begin(), riff.begin() + 4, "RIFF") ||
        !std::equal(riff.begin() + 8, riff.end(), "WAVE")) {
        return std::nullopt;
    }
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::uint64_t size = LittleEndian(&chunk[4], 4);
        if (std::equal(chunk.begin(), chunk.begin() + 4, "fmt ")) {
            std::array<unsigned char, 16> format{};
            if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size())) {
                return std::nullopt;
            }
            return SoundFormat{LittleEndian(&format[2], 2), LittleEndian(&format[4], 4)};
        }
        // Chunks are padded to an even size.
        in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
    return std::nullopt;
}

// The format in the identification header that opens an Ogg Vorbis stream; none when
// the file does not open with one.
std::optional<SoundFormat> OggFormat(std::ifstream& in) {
    std::array<unsigned char, 27 + 255 + 16> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    const auto read = static_cast<std::size_t>(in.gcount());
    static constexpr std::string_view Identification = "\x01vorbis";
    if (read < 27 || !std::equal(bytes.begin(), bytes.begin() + 4, "OggS")) {
        return std::nullopt;
    }
    const std::size_t header = 27 + bytes[26]; // the first packet follows the segment table
    if (header + 16 > read || !std::equal(Identification.begin(), Identification.end(),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(header))) {
        return std::nullopt;
    }
    return SoundFormat{bytes[header + 11], LittleEndian(&bytes[header + 12], 4)};
}

// The format in the file's header; none when it cannot be read, which the decoder reports.
// Refuses a header that gives a channel count or sample rate no sound has.
std::optional<SoundFormat> CheckFormat(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::optional<SoundFormat> format = file.extension() == ".ogg" ? OggFormat(in) : WavFormat(in);
    if (!format) {
        return std::nullopt;
    }
    if (format->Channels < 1 || format->Channels > MaxChannels) {
        throw ContentError(file.string() + ": the header's channel count " +
                           std::to_string(format->Channels) + " is not from 1 to " +
                           std::to_string(MaxChannels));
    }
    if (format->Rate < MinRate || format->Rate > MaxRate) {
        throw ContentError(file.string() + ": the header's sample rate " + std::to_string(format->Rate) +
                           " Hz is not from " + std::to_string(MinRate) + " to " + std::to_string(MaxRate));
    }
    return format;
}

// A 16-bit WAV clip at the output's rate as the mixer's own samples (16-bit stereo, a mono
// clip's samples copied to both channels), so that it plays exactly as rendered; empty when
// the clip or the output is of another kind, for the mixer to convert.
std::vector<std::uint8_t> OutputSamples(const std::filesystem::path& file,
                                        const std::optional<SoundFormat>& format) {
    int frequency = 0;
    Uint16 sampleFormat = 0;
    int channels = 0;
    if (!format || file.extension() != ".wav" || Mix_QuerySpec(&frequency, &sampleFormat, &channels) == 0 ||
        format->Rate != static_cast<std::uint64_t>(frequency) || sampleFormat != AUDIO_S16SYS ||
        channels != 2) {
        return {};
    }
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &bytes)) {
        return {};
    }
    std::vector<std::uint8_t> samples;
    if (wav.freq == frequency && wav.format == AUDIO_S16SYS && wav.channels == 2) {
        samples.assign(buffer, buffer + bytes / 4 * 4);
    } else if (wav.freq == frequency && wav.format == AUDIO_S16SYS && wav.channels == 1) {
        const std::size_t frames = bytes / 2;
        samples.resize(frames * 4);
        for (std::size_t i = 0; i < frames; ++i) {
            std::memcpy(&samples[4 * i], buffer + 2 * i, 2);
            std::memcpy(&samples[4 * i + 2], buffer + 2 * i, 2);
        }
    }
    SDL_FreeWAV(buffer);
    return samples;
}

// Notes a clip that the mixer must resample as it loads: it plays right, but costs start-up
// time that a clip rendered at the output's rate does not.
void NoteResampling(const std::string& id, const std::optional<SoundFormat>& format) {
    int frequency = 0;
    Uint16 sampleFormat = 0;
    int channels = 0;
    if (format && Mix_QuerySpec(&frequency, &sampleFormat, &channels) != 0 &&
        format->Rate != static_cast<std::uint64_t>(frequency)) {
        Log::Info("audio clip '" + id + "' is at " + std::to_string(format->Rate) + " Hz and the output at " +
                  std::to_string(frequency) + " Hz: resampled as it loads");
    }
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
    const double bytesPerSecond = static_cast<double>(wav.channels) * (SDL_AUDIO_BITSIZE(wav.format) / 8) *
                                  static_cast<double>(wav.freq);
    return bytesPerSecond > 0.0 ? static_cast<float>(static_cast<double>(bytes) / bytesPerSecond) : 0.0f;
}

} // namespace

AudioClip::AudioClip(std::string id, Mix_Chunk* chunk, float length)
    : m_id(std::move(id)), m_chunk(chunk), m_length(length) {}

AudioClip::AudioClip(std::string id, Mix_Chunk* chunk, std::vector<std::uint8_t> samples)
    : AudioClip(std::move(id), chunk) {
    m_samples = std::move(samples);
}

AudioClip::AudioClip(std::string id, Mix_Chunk* chunk) : m_id(std::move(id)), m_chunk(chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (m_chunk && Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        const double bytesPerSecond =
            static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        m_length = bytesPerSecond > 0.0 ? static_cast<float>(m_chunk->alen / bytesPerSecond) : 0.0f;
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
    if (!Resources::IsContentPath(id)) {
        Log::Warning("audio clip '" + std::string(id) + "' is not a path inside the content folder");
        return nullptr;
    }
    static constexpr std::array<const char*, 2> Extensions{".wav", ".ogg"};
    for (const char* extension : Extensions) {
        const std::filesystem::path file = content.FileOf("Audio/" + std::string(id), extension);
        if (!file.empty()) {
            return LoadFile(file, std::string(id));
        }
    }
    Log::Warning("audio clip '" + std::string(id) + "' not found (no content/Audio/" + std::string(id) +
                 ".wav or .ogg)");
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string id) {
    const std::optional<SoundFormat> format = CheckFormat(file);
    AudioDevice::Open();
    if (!AudioDevice::IsMixing()) {
        if (!std::filesystem::is_regular_file(file)) {
            Log::Warning("audio clip '" + id + "': no file " + file.string());
            return nullptr;
        }
        const float length = FileLength(file);
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(id), nullptr, length));
    }
    if (std::vector<std::uint8_t> samples = OutputSamples(file, format); !samples.empty()) {
        if (Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()))) {
            return std::shared_ptr<AudioClip>(new AudioClip(std::move(id), chunk, std::move(samples)));
        }
    }
    NoteResampling(id, format);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!chunk) {
        Log::Warning("audio clip '" + id + "' did not load from " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(id), chunk));
}

} // namespace engine
