// White noise drawn from a clip's own random numbers, for percussion, whooshes and the
// short textures of one-shots. Looping textures lay their noise in the buffer first.
#pragma once

#include "Rng.h"

namespace sounds {

class Noise {
public:
    explicit Noise(Rng& rng) : m_rng(rng) {}

    double White() { return m_rng.Signed(); }

private:
    Rng& m_rng;
};

} // namespace sounds
