/*
 * Opens SDL audio and the mixer, and tracks who last claimed each mixer channel, all in one shared
 * state. Open tries the driver SDL picks, then the fallback, and remembers the outcome, even a
 * silent one, until Close. ClaimChannel and OwnsChannel work by ticket, so a holder can tell that
 * its channel has been claimed by another since.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <string>

namespace engine {
namespace {

// Tickets start at 1 because 0 marks an unclaimed channel. If channel 3 is claimed twice, giving
// tickets 1 and 2, ticket 1 no longer owns it.
struct DeviceState {
    AudioOutput Output = AudioOutput::Closed;
    std::array<std::uint64_t, AudioDevice::Channels> Tickets{};
    std::uint64_t NextTicket = 1;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

constexpr int ChunkFrames = 1024;

// Opens SDL audio and the mixer with the driver SDL picks; the SDL error when it fails.
std::string TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return SDL_GetError();
    }
    // The mixer keeps the rate asked for, whatever the device plays (SDL converts the mix
    // as it streams): clips rendered at it then load without resampling.
    if (Mix_OpenAudioDevice(AudioDevice::Frequency, MIX_DEFAULT_FORMAT, 2, ChunkFrames, nullptr, 0) != 0) {
        // Copied before the subsystem quits, which may change SDL's error text. An empty result
        // means success to Open, hence the substitute text below.
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error.empty() ? "the mixer did not open" : error;
    }
    Mix_AllocateChannels(AudioDevice::Channels);
    Mix_Init(MIX_INIT_OGG);
    return {};
}

std::string CurrentDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver ? driver : "?";
}

} // namespace

AudioOutput AudioDevice::Open(const char* fallbackDriver) {
    DeviceState& state = State();
    if (state.Output != AudioOutput::Closed) {
        return state.Output;
    }
    const std::string error = TryOpen();
    if (error.empty()) {
        state.Output = AudioOutput::Device;
        Log::Info("audio: playing through the '" + CurrentDriver() + "' driver");
        return state.Output;
    }
    // Override priority beats a driver set in the environment. The hint is reset after the
    // attempt, so an Open after Close tries SDL's own choice first again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, fallbackDriver, SDL_HINT_OVERRIDE);
    const std::string fallbackError = TryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (fallbackError.empty()) {
        state.Output = AudioOutput::Dummy;
        Log::Warning("audio: no device opened (" + error + "); playing through the '" +
                     std::string(fallbackDriver) + "' driver");
    } else {
        state.Output = AudioOutput::Silent;
        Log::Warning("audio: no device opened (" + error + ") and the '" + std::string(fallbackDriver) +
                     "' driver failed (" + fallbackError + "); running silent");
    }
    return state.Output;
}

void AudioDevice::Close() {
    DeviceState& state = State();
    // When silent there is nothing to undo, as TryOpen has already released what it started.
    if (IsMixing()) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.Output = AudioOutput::Closed;
    // NextTicket keeps counting, so a ticket from before the close cannot match a later claim.
    state.Tickets.fill(0);
}

AudioOutput AudioDevice::Output() {
    return State().Output;
}

bool AudioDevice::IsMixing() {
    const AudioOutput output = State().Output;
    return output == AudioOutput::Device || output == AudioOutput::Dummy;
}

std::uint64_t AudioDevice::ClaimChannel(int channel) {
    DeviceState& state = State();
    const std::uint64_t ticket = state.NextTicket++;
    // A channel of -1 becomes a huge index here, and at() throws std::out_of_range.
    state.Tickets.at(static_cast<std::size_t>(channel)) = ticket;
    return ticket;
}

bool AudioDevice::OwnsChannel(int channel, std::uint64_t ticket) {
    return channel >= 0 && channel < Channels && State().Tickets[static_cast<std::size_t>(channel)] == ticket;
}

} // namespace engine
