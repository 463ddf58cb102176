// Noise colours for textures and percussion: white (flat), pink (each octave as loud;
// wind, surf) and brown (deep rumble). The colours are filters of white noise, so a
// looping texture can colour white noise already laid in its circular buffer.
#pragma once

#include "Rng.h"

namespace sounds {

class PinkFilter {
public:
    double Process(double white);

private:
    double m_b[7] = {};
};

class BrownFilter {
public:
    double Process(double white) { return m_y = 0.98 * m_y + 0.2 * white; }

private:
    double m_y = 0.0;
};

// Coloured noise drawn from a clip's random numbers, for sounds that do not loop.
class Noise {
public:
    explicit Noise(Rng& rng) : m_rng(rng) {}

    double White() { return m_rng.Signed(); }
    double Pink() { return m_pink.Process(White()); }
    double Brown() { return m_brown.Process(White()); }

private:
    Rng& m_rng;
    PinkFilter m_pink;
    BrownFilter m_brown;
};

} // namespace sounds
