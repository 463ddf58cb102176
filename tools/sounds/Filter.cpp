/*
 * Turns cutoff frequencies into recurrence coefficients and runs the two-pole recurrence, whose
 * last two inputs and outputs persist between calls.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

void Biquad::Set(Pass pass, double frequency, double q, int rate) {
    // Keeps the cutoff below half the sample rate, where the sine stays positive; with a positive
    // q, alpha is then positive and the filter stable.
    const double w = 2.0 * std::numbers::pi * std::clamp(frequency, 10.0, 0.45 * rate) / rate;
    const double cosine = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (pass) {
    case Pass::Low:
        m_b0 = (1.0 - cosine) / 2.0 / a0;
        m_b1 = (1.0 - cosine) / a0;
        m_b2 = m_b0;
        break;
    case Pass::High:
        m_b0 = (1.0 + cosine) / 2.0 / a0;
        m_b1 = -(1.0 + cosine) / a0;
        m_b2 = m_b0;
        break;
    case Pass::Band:
        m_b0 = alpha / a0;
        m_b1 = 0.0;
        m_b2 = -alpha / a0;
        break;
    }
    m_a1 = -2.0 * cosine / a0;
    m_a2 = (1.0 - alpha) / a0;
}

double Biquad::Process(double x) {
    const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}

void OnePole::Set(double frequency, int rate) {
    // The share of the remaining distance covered per sample: 3500 Hz at a rate of 48,000 gives
    // about 0.37.
    m_k = 1.0 - std::exp(-2.0 * std::numbers::pi * frequency / rate);
}

} // namespace sounds
