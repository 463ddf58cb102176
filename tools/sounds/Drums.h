// The songs' percussion, each hit one call: time in seconds, loudness from 0 to 1, the
// clip's random numbers for the noise in it, and a place from left to right. Patterns of
// the sequencer call them step by step.
#pragma once

#include "Buffer.h"
#include "Rng.h"

namespace sounds {

using Drum = void (*)(Buffer& buffer, double time, double velocity, Rng& rng, double pan);

void Kick(Buffer& buffer, double time, double velocity, Rng& rng, double pan);
void Snare(Buffer& buffer, double time, double velocity, Rng& rng, double pan);
void Clap(Buffer& buffer, double time, double velocity, Rng& rng, double pan);
void ClosedHat(Buffer& buffer, double time, double velocity, Rng& rng, double pan);
void OpenHat(Buffer& buffer, double time, double velocity, Rng& rng, double pan);
void Shaker(Buffer& buffer, double time, double velocity, Rng& rng, double pan);
void Tambourine(Buffer& buffer, double time, double velocity, Rng& rng, double pan);
// A wooden click (rim shot, wood block).
void Rim(Buffer& buffer, double time, double velocity, Rng& rng, double pan);
void Snap(Buffer& buffer, double time, double velocity, Rng& rng, double pan);

} // namespace sounds
