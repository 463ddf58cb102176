/*
 * Plays a clip on one mixer channel and mirrors the playback in its own state and real-clock
 * stamps, so it can still answer when nothing is mixed. Play claims a channel and keeps the
 * ticket; later calls ask HasChannel before touching the mixer, because a channel whose sound has
 * ended may by then carry another source's. Played adds the time banked at the last pause to the
 * time since the last start or resume.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Maps 0..1 onto SDL_mixer's 0..128, rounded to the nearest step: 0.3 gives 38.4, so 38.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

// A looping sound would otherwise go on with no source left to stop it.
AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Load(const FieldReader& fields) {
    const std::string clip = fields.GetOr<std::string>("Clip", "");
    if (!clip.empty() && !Resources::IsContentPath(clip)) {
        fields.Fail("Clip", "'" + clip + "' is not a path inside the content folder");
    }
    m_loop = fields.GetOr<bool>("Loop", m_loop);
    const float volume = fields.GetOr<float>("Volume", m_volume);
    if (volume < 0.0f || volume > 1.0f) {
        fields.Fail("Volume", "must be between 0 and 1");
    }
    m_volume = volume;
    m_playOnAwake = fields.GetOr<bool>("PlayOnAwake", m_playOnAwake);
    // An empty field leaves a clip that was set earlier in place.
    if (!clip.empty()) {
        m_clip = AudioClip::Load(Services().Resources, clip);
    }
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) {
        Play();
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again lets it play on. Stop comes first so that the channel is halted
    // before this source lets go of the old clip.
    if (clip != m_clip) {
        Stop();
        m_clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (HasChannel()) {
        Mix_Volume(m_channel, MixerVolume(m_volume));
    }
}

void AudioSource::Play() {
    // Halts the earlier sound while m_channel still names its channel, and leaves the state
    // Stopped for the early returns below.
    Stop();
    if (!m_clip) {
        Log::Warning("AudioSource on '" + GetGameObject()->Name() + "' has no clip to play");
        return;
    }
    AudioDevice::Open();
    if (AudioDevice::IsMixing() && m_clip->Chunk()) {
        // The first -1 asks for any free channel; as the loop count, -1 repeats without end and 0
        // plays once.
        const int channel = Mix_PlayChannel(-1, m_clip->Chunk(), m_loop ? -1 : 0);
        if (channel < 0) {
            Log::Warning("audio clip '" + m_clip->Id() + "' did not play: " + Mix_GetError());
            return;
        }
        m_channel = channel;
        m_ticket = AudioDevice::ClaimChannel(channel);
        // A mixer channel keeps the volume of its last user, so it is set on each play.
        Mix_Volume(m_channel, MixerVolume(m_volume));
    }
    m_state = State::Playing;
    // Copied because SetLoop may change m_loop while this sound plays on as it was started.
    m_playsLooped = m_loop;
    m_playedBeforePause = 0.0;
    m_resumedAt = RealNow();
}

void AudioSource::Stop() {
    if (HasChannel()) {
        Mix_HaltChannel(m_channel);
    }
    m_channel = -1;
    m_state = State::Stopped;
}

void AudioSource::Pause() {
    if (m_state != State::Playing) {
        return;
    }
    if (HasChannel()) {
        Mix_Pause(m_channel);
    }
    // Read before the state changes, since Played counts the running stretch only while Playing: 3
    // s banked, resumed at 10 and paused at 12.5 gives 5.5.
    m_playedBeforePause = Played();
    m_state = State::Paused;
}

void AudioSource::UnPause() {
    if (m_state != State::Paused) {
        return;
    }
    if (HasChannel()) {
        Mix_Resume(m_channel);
    }
    m_resumedAt = RealNow();
    m_state = State::Playing;
}

bool AudioSource::IsPlaying() const {
    if (m_state != State::Playing) {
        return false;
    }
    // Silent output: the clip's length on the real clock.
    if (m_channel < 0) {
        return m_playsLooped || Played() < static_cast<double>(m_clip->Length());
    }
    return HasChannel() && Mix_Playing(m_channel) != 0;
}

double AudioSource::RealNow() const {
    return Services().Time.RealTime();
}

double AudioSource::Played() const {
    return m_playedBeforePause + (m_state == State::Playing ? RealNow() - m_resumedAt : 0.0);
}

bool AudioSource::HasChannel() const {
    return m_channel >= 0 && AudioDevice::IsMixing() && AudioDevice::OwnsChannel(m_channel, m_ticket);
}

} // namespace engine
