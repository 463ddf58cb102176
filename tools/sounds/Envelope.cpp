/*
 * Computes levels as pure functions of time, without stored state, so callers may ask for any
 * moment in any order.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace sounds {

double Adsr::At(double t, double held) const {
    const auto holding = [this](double time) {
        if (time < Attack) {
            return time / Attack;
        }
        return Sustain + (1.0 - Sustain) * std::exp(-(time - Attack) / Decay);
    };
    if (t < 0.0) {
        return 0.0;
    }
    if (t < held) {
        return holding(t);
    }
    const double left = 1.0 - (t - held) / Release;
    // The release starts from the level reached at `held`, so a note let go during its attack does
    // not jump. Squaring makes it fall fast first: halfway through, a quarter of that level is
    // left.
    return left <= 0.0 ? 0.0 : holding(held) * left * left;
}

double Decay(double t, double time) {
    return t < 0.0 ? 0.0 : std::exp(-t / time);
}

double Ramp(double t, double from, double to) {
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

double Fade(double t, double length, double in, double out) {
    // The lower ramp wins where the two overlap. A length of 0 skips its ramp, which would
    // otherwise divide by zero.
    return std::min(in > 0.0 ? Ramp(t, 0.0, in) : 1.0, out > 0.0 ? 1.0 - Ramp(t, length - out, length) : 1.0);
}

} // namespace sounds
