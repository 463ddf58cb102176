#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"

#include <SDL_mixer.h>
#include <array>

namespace engine {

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
    const std::filesystem::path folder = Resources::Get().Root() / "Audio";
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
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(id), nullptr));
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!chunk) {
        Log::Warning("audio clip '" + id + "' did not load from " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(id), chunk));
}

} // namespace engine
