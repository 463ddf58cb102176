// Resonant two-pole filters (the usual audio cookbook shapes) and a one-pole smoother.
// Each voice, texture or effect keeps its own, since they carry state from sample to sample.
#pragma once

namespace sounds {

enum class Pass { Low, High, Band };

class Biquad {
public:
    Biquad() = default;
    Biquad(Pass pass, double frequency, double q, int rate) { Set(pass, frequency, q, rate); }

    // Retunes without losing the state, so a sweep is smooth. The band pass has a gain
    // of 1 at its centre.
    void Set(Pass pass, double frequency, double q, int rate);
    double Process(double x);

private:
    double m_b0 = 1.0, m_b1 = 0.0, m_b2 = 0.0, m_a1 = 0.0, m_a2 = 0.0;
    double m_x1 = 0.0, m_x2 = 0.0, m_y1 = 0.0, m_y2 = 0.0;
};

// A gentle low pass; also smooths control values.
class OnePole {
public:
    OnePole() = default;
    OnePole(double frequency, int rate) { Set(frequency, rate); }

    void Set(double frequency, int rate);
    double Process(double x) { return m_y += m_k * (x - m_y); }

private:
    double m_k = 1.0;
    double m_y = 0.0;
};

} // namespace sounds
