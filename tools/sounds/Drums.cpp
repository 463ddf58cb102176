/*
 * Each drum is made from decaying noise, decaying sines or both, and is added to the buffer at the
 * given time, so hits overlap freely. NoiseHit supplies the noise for most of them; drums needing
 * an unusual envelope write their own. Filters and phases are created per hit, so no hit inherits
 * another's state.
 */
#include "Drums.h"

#include "Envelope.h"
#include "Filter.h"
#include "Noise.h"

#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// Filtered noise under a decay, for the hats, shakers and snares.
void NoiseHit(Buffer& buffer, double time, double seconds, double velocity, Rng& rng, double pan, Pass pass,
              double frequency, double q, double attack, double decay) {
    Noise noise(rng);
    Biquad filter(pass, frequency, q, buffer.Rate());
    buffer.Write(time, seconds, pan, [&](double t) {
        // The decay is timed from the end of the attack, so a longer attack delays the fall
        // instead of eating into it.
        return filter.Process(noise.White()) * velocity * Ramp(t, 0.0, attack) * Decay(t - attack, decay);
    });
}

} // namespace

void Kick(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    Noise noise(rng);
    Biquad click(Pass::Low, 3000.0, 0.7, buffer.Rate());
    double phase = 0.0;
    buffer.Write(time, 0.5, pan, [&](double t) {
        // The pitch starts at 148 Hz and sinks quickly towards 48 Hz, which gives the thud its
        // punch. The phase is summed since the frequency changes within the hit.
        const double frequency = 48.0 + 100.0 * Decay(t, 0.03);
        phase += Tau * frequency / buffer.Rate();
        const double body = std::sin(phase) * Decay(t, 0.2);
        const double snap = click.Process(noise.White()) * 0.2 * Decay(t, 0.003);
        // The closing fade takes the body to zero over the last tenth of a second, so the end of
        // the write does not cut it off audibly.
        return (body + snap) * velocity * Ramp(t, 0.0, 0.001) * (1.0 - Ramp(t, 0.4, 0.5));
    });
}

void Snare(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    buffer.Write(time, 0.3, pan, [&](double t) {
        const double body = 0.45 * std::sin(Tau * 190.0 * t) * Decay(t, 0.05) +
                            0.2 * std::sin(Tau * 330.0 * t) * Decay(t, 0.03);
        return body * velocity * Ramp(t, 0.0, 0.001);
    });
    // The noise starts at the same time as the tuned body and outlasts it, ringing on as the
    // snares' rattle.
    NoiseHit(buffer, time, 0.5, 0.7 * velocity, rng, pan, Pass::High, 1400.0, 0.7, 0.001, 0.1);
}

void Clap(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    Noise noise(rng);
    Biquad filter(Pass::Band, 1200.0, 0.9, buffer.Rate());
    buffer.Write(time, 0.45, pan, [&](double t) {
        // A few hands a moment apart, then the room.
        double level = 0.0;
        for (int k = 0; k < 3; ++k) {
            // The three bursts start at 0, 11 and 22 ms; each one's ramp keeps it silent until its
            // turn.
            level += Ramp(t, 0.011 * k, 0.011 * k + 0.001) * Decay(t - 0.011 * k, 0.006);
        }
        // The longer tail enters at 25 ms, just after the third burst.
        level += 0.6 * Ramp(t, 0.025, 0.03) * Decay(t - 0.03, 0.09);
        return filter.Process(noise.White()) * 2.2 * level * velocity;
    });
}

void ClosedHat(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    NoiseHit(buffer, time, 0.2, 0.6 * velocity, rng, pan, Pass::High, 7000.0, 0.8, 0.0008, 0.03);
}

void OpenHat(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    // A closed hat struck later does not cut this one short; the two simply add.
    NoiseHit(buffer, time, 0.9, 0.45 * velocity, rng, pan, Pass::High, 6500.0, 0.8, 0.001, 0.2);
}

void Shaker(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    // The 12 ms attack, against 0.8 ms for the closed hat, turns the hit into a soft swish.
    NoiseHit(buffer, time, 0.25, 0.7 * velocity, rng, pan, Pass::Band, 6000.0, 1.2, 0.012, 0.04);
}

void Tambourine(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    Noise noise(rng);
    Biquad filter(Pass::High, 6000.0, 1.0, buffer.Rate());
    buffer.Write(time, 0.5, pan, [&](double t) {
        // The jingles rattle against each other as they settle.
        const double rattle = 0.6 + 0.4 * std::sin(Tau * 38.0 * t);
        return filter.Process(noise.White()) * 0.6 * velocity * rattle * Ramp(t, 0.0, 0.002) * Decay(t, 0.08);
    });
}

void Rim(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    buffer.Write(time, 0.15, pan, [&](double t) {
        const double wood = 0.7 * std::sin(Tau * 1750.0 * t) * Decay(t, 0.012) +
                            0.5 * std::sin(Tau * 820.0 * t) * Decay(t, 0.025);
        return wood * velocity * Ramp(t, 0.0, 0.0008);
    });
    NoiseHit(buffer, time, 0.05, 0.3 * velocity, rng, pan, Pass::Band, 3000.0, 1.0, 0.0005, 0.003);
}

void Snap(Buffer& buffer, double time, double velocity, Rng& rng, double pan) {
    NoiseHit(buffer, time, 0.15, 1.6 * velocity, rng, pan, Pass::Band, 2500.0, 2.0, 0.0008, 0.018);
    buffer.Write(time, 0.08, pan, [&](double t) {
        return 0.3 * std::sin(Tau * 1200.0 * t) * Decay(t, 0.01) * velocity * Ramp(t, 0.0, 0.0008);
    });
}

} // namespace sounds
