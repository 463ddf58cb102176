/*
 * Shapes random noise with slow movement. A Swell draws its phases once when built, and AddBed
 * then reads it to steer a filter's centre and loudness over a noise buffer before mixing that
 * into the output. Whoosh filters noise while writing it, along a fixed sweep and envelope. Both
 * draw from the caller's Rng, so the order of calls affects the result.
 */
#include "Texture.h"

#include "Envelope.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

Swell::Swell(Rng& rng, double seconds, int lowestCycles, int count) {
    for (int i = 0; i < count; ++i) {
        // Whole cycles over the length bring each sine back to its start: 3 cycles in 12 s is 0.25
        // Hz.
        const int cycles = lowestCycles + i + (i > 0 ? rng.Below(2) : 0);
        m_parts.push_back({cycles / seconds, rng.Range(0.0, 2.0 * std::numbers::pi), 1.0 / (1.0 + i)});
    }
}

double Swell::At(double t) const {
    double sum = 0.0;
    double total = 0.0;
    for (const Part& part : m_parts) {
        sum += part.Level * std::sin(2.0 * std::numbers::pi * part.Frequency * t + part.Phase);
        total += part.Level;
    }
    // Dividing by the summed levels keeps the result within -1 to 1; with no parts it is 0.
    return total > 0.0 ? sum / total : 0.0;
}

void AddBed(Buffer& out, Rng& rng, const Bed& bed, const Swell& swell) {
    // The noise is laid first, so that a circular buffer's two rounds filter the same noise.
    Buffer noise = out.Blank();
    for (std::size_t i = 0; i < noise.Frames(); ++i) {
        const auto white = static_cast<float>(rng.Signed());
        noise.Left()[i] = white;
        noise.Right()[i] = white;
    }
    Biquad filter;
    double level = 0.0;
    const double ratio = bed.High / bed.Low;
    noise.Process([&](std::size_t frame, float& l, float& r) {
        // Frame 0 passes this test, so filter and level are set before first use. The sweep is
        // geometric: 300 to 900 Hz at s = 0.5 gives about 520.
        if (frame % 32 == 0) {
            const double s = 0.5 + 0.5 * swell.At(static_cast<double>(frame) / out.Rate());
            filter.Set(bed.Kind, bed.Low * std::pow(ratio, s), bed.Q, out.Rate());
            // A narrow band passes little: lift it back.
            level = bed.Level * (1.0 - bed.Follow + bed.Follow * s) * std::sqrt(bed.Q / 0.7);
        }
        l = r = static_cast<float>(filter.Process(l) * level);
    });
    out.Mix(noise, 1.0f);
}

void Whoosh(Buffer& out, Rng& rng, double time, double seconds, double from, double to, double level,
            double pan) {
    Noise noise(rng);
    Biquad band;
    std::size_t frame = 0;
    out.Write(time, seconds, pan, [&](double t) {
        const double x = t / seconds;
        if (frame++ % 32 == 0) {
            band.Set(Pass::Band, from * std::pow(to / from, x), 1.2, out.Rate());
        }
        const double shape = Ramp(x, 0.0, 0.35) * (1.0 - Ramp(x, 0.45, 1.0));
        return band.Process(noise.White()) * level * shape;
    });
}

double LoopFrequency(double frequency, double seconds) {
    // 100.3 Hz over 2 s is 200.6 cycles, rounded to 201, giving 100.5 Hz; the floor of one cycle
    // keeps very low pitches from becoming 0.
    return std::max(1.0, std::round(frequency * seconds)) / seconds;
}

} // namespace sounds
