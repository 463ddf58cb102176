/*
 * Computes one sample from the current phase, then advances the phase, so the pitch can change
 * between calls without a jump.
 */
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

// The correction that rounds off a jump of 2 at phase 0, for a phase step `step`.
double Blep(double phase, double step) {
    // With a step of 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25; further from the jump
    // the correction is zero.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

} // namespace

double Oscillator::Next(double frequency, int rate) {
    // The cap at half a cycle means one subtraction is enough to wrap the phase below.
    const double step = std::min(frequency / rate, 0.5);
    double value = 0.0;
    switch (m_wave) {
    case Wave::Sine:
        value = std::sin(2.0 * std::numbers::pi * m_phase);
        break;
    case Wave::Triangle:
        value = m_phase < 0.5 ? 4.0 * m_phase - 1.0 : 3.0 - 4.0 * m_phase;
        break;
    case Wave::Saw:
        value = 2.0 * m_phase - 1.0 - Blep(m_phase, step);
        break;
    case Wave::Pulse: {
        value = m_phase < m_width ? 1.0 : -1.0;
        // Distance past the falling edge, wrapped into one cycle so that Blep sees that edge at
        // phase 0.
        double fall = m_phase - m_width;
        if (fall < 0.0) {
            fall += 1.0;
        }
        value += Blep(m_phase, step) - Blep(fall, step);
        // Keeps the wave centred whatever its width.
        value -= 2.0 * m_width - 1.0;
        break;
    }
    }
    m_phase += step;
    if (m_phase >= 1.0) {
        m_phase -= 1.0;
    }
    return value;
}

double Frequency(double note) {
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

} // namespace sounds
