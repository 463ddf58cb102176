// A sound decoded into memory: a WAV or OGG file under the content folder's "Audio"
// folder, named by its id ("Audio/<id>.wav" or "Audio/<id>.ogg"). Scripts load clips
// and give them to AudioSource components; the clip frees its sound when the last holder lets go.
// A 16-bit WAV at the output's rate plays sample for sample as rendered; the mixer converts
// (and resamples) any other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Resources;

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip with this id from `content`; null, with a warning, when the id is not a
    // content path, there is no such file or it does not decode.
    static std::shared_ptr<AudioClip> Load(const Resources& content, std::string_view id);
    // The same from the running engine's content, for game code.
    static std::shared_ptr<AudioClip> Load(std::string_view id);
    // The clip in `file`, known by `id`. A header whose channel count or sample rate no
    // sound has is a ContentError naming the file.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string id);

    const std::string& Id() const { return m_id; }
    // In seconds, from the decoded sound or, when the output is silent, from the file's
    // header (0 when it cannot be read).
    float Length() const { return m_length; }
    // The decoded sound; null when the output is silent.
    Mix_Chunk* Chunk() const { return m_chunk; }

private:
    AudioClip(std::string id, Mix_Chunk* chunk, float length);
    AudioClip(std::string id, Mix_Chunk* chunk);
    // A chunk that plays `samples` in place.
    AudioClip(std::string id, Mix_Chunk* chunk, std::vector<std::uint8_t> samples);

    std::string m_id;
    Mix_Chunk* m_chunk = nullptr;
    float m_length = 0.0f;
    // The samples of a clip loaded as it stands, which the mixer reads where they are.
    std::vector<std::uint8_t> m_samples;
};

} // namespace engine
