// A component that plays one clip: loop, volume, Play, Stop, Pause and UnPause. When
// the output runs silent it keeps its state and times the clip on the engine's real
// clock, so game logic reads the same either way. Scenes and scripts add it to objects;
// it plays through AudioDevice.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>

namespace engine {

class FieldReader;

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    // Clamped to 0..1; applies at once to a playing sound.
    void SetVolume(float volume);

    // Plays the clip from its start (again, if it is playing).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until Stop, Pause or, for a sound that does not loop, its end.
    bool IsPlaying() const;
    bool IsPaused() const { return m_state == State::Paused; }

    // Scene fields: Clip (a clip id, a path inside the content folder; empty for none), Loop,
    // Volume (0 to 1), PlayOnAwake.
    void Load(const FieldReader& fields);
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    // Whether this source still has its channel in the mixer.
    bool HasChannel() const;
    // Seconds played since Play, pauses left out.
    double Played() const;
    // The real time of the engine whose world holds this source.
    double RealNow() const;

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    bool m_playOnAwake = false;
    bool m_playsLooped = false; // the loop flag of the last Play
    double m_playedBeforePause = 0.0;
    double m_resumedAt = 0.0;
    State m_state = State::Stopped;
    int m_channel = -1;
    std::uint64_t m_ticket = 0;
};

} // namespace engine
