// Noise textures for the island ambiences and the whooshes: slow swells that join
// themselves when a loop repeats, and beds of filtered noise whose pitch and level follow
// a swell (wind, surf, hum). The ambiences and one-shots lay them under their events.
#pragma once

#include "Buffer.h"
#include "Filter.h"
#include "Rng.h"

#include <vector>

namespace sounds {

// A slow wave from -1 to 1: a few sines with whole numbers of cycles in `seconds`, so that
// it is the same at both ends of a loop of that length.
class Swell {
public:
    Swell(Rng& rng, double seconds, int lowestCycles, int count);

    double At(double t) const;

private:
    struct Part {
        double Frequency;
        double Phase;
        double Level;
    };
    std::vector<Part> m_parts;
};

// Filtered noise whose centre moves between Low and High and whose level swells with
// a swell: `Follow` is how far the level goes with it (0 steady, 1 from silence to full).
struct Bed {
    Pass Kind = Pass::Band;
    double Low = 300.0;
    double High = 900.0;
    double Q = 0.7;
    double Level = 0.3;
    double Follow = 0.5;
};

// Adds the bed to `out`, laid over noise of its own drawn from `rng`.
void AddBed(Buffer& out, Rng& rng, const Bed& bed, const Swell& swell);

// A rush of air: noise through a band sweeping from `from` to `to` Hz over `seconds`,
// swelling quickly and dying away.
void Whoosh(Buffer& out, Rng& rng, double time, double seconds, double from, double to, double level,
            double pan);

// A pitch whole-cycled in a loop of `seconds`, close to `frequency`, so that a held tone
// joins itself.
double LoopFrequency(double frequency, double seconds);

} // namespace sounds
