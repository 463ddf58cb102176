// The process's sound output through SDL2_mixer. It opens the system's audio on
// first use, falls back to SDL's "dummy" driver when no device opens, and runs silent
// when that fails too; a log line says which. Clips and sources call it.
#pragma once

#include <cstdint>

namespace engine {

enum class AudioOutput { Closed, Device, Dummy, Silent };

class AudioDevice {
public:
    static constexpr const char* FallbackDriver = "dummy";
    static constexpr int Channels = 32;
    // The output's sample rate, in Hz: a clip at another rate is resampled as it loads.
    static constexpr int Frequency = 44100;

    // Opens the output unless it is open and returns what it is. `fallbackDriver` is
    // the SDL audio driver tried when the system's own does not open.
    static AudioOutput Open(const char* fallbackDriver = FallbackDriver);
    // Stops every channel and closes the output; the next Open starts over.
    static void Close();
    static AudioOutput Output();
    // Whether the mixer runs, so that clips decode and channels play.
    static bool IsMixing();

    // Notes that a source started on `channel`; the returned ticket tells it later
    // whether the channel still plays its sound or has been handed to another.
    static std::uint64_t ClaimChannel(int channel);
    static bool OwnsChannel(int channel, std::uint64_t ticket);
};

} // namespace engine
