// Periodic waves from a running phase. Saw and pulse waves are smoothed at their jumps
// (polyBLEP) so high notes do not alias. Instruments, textures and effects own one per voice.
#pragma once

namespace sounds {

enum class Wave { Sine, Triangle, Saw, Pulse };

class Oscillator {
public:
    // `phase` in cycles; `width` the part of a cycle a pulse is high.
    explicit Oscillator(Wave wave, double phase = 0.0, double width = 0.5)
        : m_wave(wave), m_phase(phase), m_width(width) {}

    // The next sample, from -1 to 1, at `frequency` Hz for a sound at `rate` frames a second.
    double Next(double frequency, int rate);

private:
    Wave m_wave;
    double m_phase;
    double m_width;
};

// Frequency of a MIDI note number (A4 = 69 = 440 Hz); fractions bend the pitch.
double Frequency(double note);

} // namespace sounds
