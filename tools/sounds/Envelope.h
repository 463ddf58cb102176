// Loudness over a note's life: the attack-decay-sustain-release shape of held notes and
// the simple fades and decays of struck ones. Instruments and effects read them per sample.
#pragma once

namespace sounds {

struct Adsr {
    double Attack = 0.005; // seconds to full level
    double Decay = 0.1;    // time constant of the fall to the sustain level
    double Sustain = 0.7;
    double Release = 0.1; // seconds from the note's end to silence

    // The level `t` seconds after the note began, for a note held `held` seconds.
    double At(double t, double held) const;
    double Length(double held) const { return held + Release; }
};

// e^(-t / time): a struck sound dying away.
double Decay(double t, double time);

// A level rising from 0 over `in` seconds and falling back to 0 over the last `out` seconds
// of `length` (smooth at both ends).
double Fade(double t, double length, double in, double out);

// Smooth step from 0 at `from` to 1 at `to`.
double Ramp(double t, double from, double to);

} // namespace sounds
