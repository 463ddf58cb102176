#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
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
    Stop();
    if (!m_clip) {
        Log::Warning("AudioSource on '" + GetGameObject()->Name() + "' has no clip to play");
        return;
    }
    AudioDevice::Open();
    if (AudioDevice::IsMixing() && m_clip->Chunk()) {
        const int channel = Mix_PlayChannel(-1, m_clip->Chunk(), m_loop ? -1 : 0);
        if (channel < 0) {
            Log::Warning("audio clip '" + m_clip->Id() + "' did not play: " + Mix_GetError());
            return;
        }
        m_channel = channel;
        m_ticket = AudioDevice::ClaimChannel(channel);
        Mix_Volume(m_channel, MixerVolume(m_volume));
    }
    m_state = State::Playing;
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
    m_state = State::Paused;
}

void AudioSource::UnPause() {
    if (m_state != State::Paused) {
        return;
    }
    if (HasChannel()) {
        Mix_Resume(m_channel);
    }
    m_state = State::Playing;
}

bool AudioSource::IsPlaying() const {
    if (m_state != State::Playing) {
        return false;
    }
    // Silent output: the state is all there is.
    if (m_channel < 0) {
        return true;
    }
    return HasChannel() && Mix_Playing(m_channel) != 0;
}

bool AudioSource::HasChannel() const {
    return m_channel >= 0 && AudioDevice::IsMixing() && AudioDevice::OwnsChannel(m_channel, m_ticket);
}

} // namespace engine
