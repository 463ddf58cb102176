/*
 * Plays notes by handing Buffer::Write a callback that returns the sample at a given time after
 * the note's start. Struck instruments mostly supply a table of partials to Struck, which sums
 * decaying sines; the electric piano computes its wave directly from the time. The held ones run
 * oscillators through a low pass and multiply by an Adsr, writing for the held length plus the
 * release. Oscillators, filters and resonators are made afresh for each note and step once per
 * sample, so the callback must run in time order.
 */
#include "Instruments.h"

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace sounds {
namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// A sine from a two-term recurrence: a multiply and a subtraction a sample.
class Resonator {
public:
    Resonator(double frequency, int rate) {
        const double w = Tau * frequency / rate;
        m_k = 2.0 * std::cos(w);
        // Seeded with the two samples before time zero, so the first Next returns sin(0) and the
        // note starts without a click.
        m_y1 = std::sin(-w);
        m_y2 = std::sin(-2.0 * w);
    }

    double Next() {
        const double y = m_k * m_y1 - m_y2;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_k = 0.0;
    double m_y1 = 0.0;
    double m_y2 = 0.0;
};

// Higher notes of struck instruments die sooner.
double PitchDecay(double frequency) {
    // Equals 1 at 262 Hz and 0.5 at 1048 Hz, two octaves up; the limits stop very low notes
    // ringing too long and very high ones vanishing.
    return std::clamp(std::sqrt(262.0 / frequency), 0.45, 1.6);
}

// Vibrato depth in semitones, fading in after `delay` seconds.
double Vibrato(double t, double rate, double depth, double delay) {
    return depth * Ramp(t, delay, delay + 0.25) * std::sin(Tau * rate * t);
}

} // namespace

void Struck(Buffer& buffer, const Note& note, std::span<const Partial> partials, double attack, double damp) {
    const double frequency = Frequency(note.Pitch);
    const int rate = buffer.Rate();
    std::vector<Resonator> voices;
    std::vector<double> levels;
    std::vector<double> falls;
    double longest = 0.0;
    for (const Partial& partial : partials) {
        // Partials near or above half the sample rate would fold back as false lower tones, so
        // they are dropped. The three vectors hold only the survivors, under matching indices.
        if (frequency * partial.Ratio >= 0.45 * rate) {
            continue;
        }
        voices.emplace_back(frequency * partial.Ratio, rate);
        levels.push_back(partial.Level * note.Velocity);
        // The decay as a factor per sample, which saves an exponential for each partial in the
        // callback.
        falls.push_back(std::exp(-1.0 / (partial.Decay * rate)));
        longest = std::max(longest, partial.Decay);
    }
    // Rung out to -60 dB, or damped.
    double seconds = 6.9 * longest;
    if (damp > 0.0) {
        // The damping below reaches 0 at this moment, so stopping here cuts nothing audible.
        // Without damping, 6.9 time constants bring the slowest partial to about a thousandth.
        seconds = std::min(seconds, note.Length + damp);
    }
    buffer.Write(note.Time, seconds, note.Pan, [&](double t) {
        double sum = 0.0;
        for (std::size_t i = 0; i < voices.size(); ++i) {
            sum += voices[i].Next() * levels[i];
            levels[i] *= falls[i];
        }
        const double damping = damp > 0.0 ? 1.0 - Ramp(t, note.Length, note.Length + damp) : 1.0;
        return sum * Ramp(t, 0.0, attack) * damping;
    });
}

void Marimba(Buffer& buffer, const Note& note) {
    const double d = PitchDecay(Frequency(note.Pitch));
    const std::array<Partial, 3> partials{{{1.0, 1.0, 0.42 * d}, {3.93, 0.22, 0.07 * d}, {9.2, 0.05, 0.02}}};
    Struck(buffer, note, partials, 0.0015, 0.0);
}

void Glockenspiel(Buffer& buffer, const Note& note) {
    const double d = PitchDecay(Frequency(note.Pitch));
    const std::array<Partial, 4> partials{
        {{1.0, 1.0, 0.9 * d}, {2.76, 0.32, 0.35 * d}, {5.40, 0.14, 0.14 * d}, {8.93, 0.06, 0.06 * d}}};
    Struck(buffer, note, partials, 0.001, 0.0);
}

void Chime(Buffer& buffer, const Note& note) {
    // The first two partials lie 0.4 percent apart and beat: a 500 Hz note swells twice a second.
    // Decays ignore pitch, and the longest, 2.2, rings for about 15 seconds.
    const std::array<Partial, 5> partials{
        {{1.0, 0.8, 2.2}, {1.004, 0.4, 2.0}, {2.76, 0.45, 1.0}, {5.40, 0.22, 0.5}, {8.93, 0.1, 0.25}}};
    Struck(buffer, note, partials, 0.001, 0.0);
}

void ToyPiano(Buffer& buffer, const Note& note) {
    const double d = PitchDecay(Frequency(note.Pitch));
    const std::array<Partial, 4> partials{
        {{1.0, 1.0, 0.55 * d}, {2.0, 0.22, 0.25 * d}, {4.16, 0.3, 0.07 * d}, {6.9, 0.08, 0.03}}};
    Struck(buffer, note, partials, 0.001, 0.06);
}

void Pluck(Buffer& buffer, const Note& note) {
    const double d = PitchDecay(Frequency(note.Pitch));
    std::array<Partial, 8> partials{};
    for (int k = 1; k <= 8; ++k) {
        // Plucked a fifth of the way along: the partials it has a node for are weak.
        const double shape = std::abs(std::sin(k * std::numbers::pi * 0.2));
        // Higher partials are weaker and die sooner: the first decays over 0.8 * d, the eighth
        // over about 0.14 * d. The fifth falls on a node and gets practically no level.
        partials[k - 1] = {static_cast<double>(k), shape / std::pow(k, 1.1), 0.8 * d / (1.0 + 0.7 * (k - 1))};
    }
    Struck(buffer, note, partials, 0.002, 0.08);
}

void ElectricPiano(Buffer& buffer, const Note& note) {
    const double f = Frequency(note.Pitch);
    const double d = PitchDecay(f);
    const double release = 0.15;
    buffer.Write(note.Time, note.Length + release, note.Pan, [&](double t) {
        // The modulation index starts higher for harder hits and settles to 0.2, so a loud note is
        // brighter at its start as well as louder.
        const double index = 1.3 * Decay(t, 0.3) * note.Velocity + 0.2;
        const double body = std::sin(Tau * f * t + index * std::sin(Tau * f * t));
        const double tine =
            7.0 * f < 0.45 * buffer.Rate() ? 0.1 * std::sin(Tau * 7.0 * f * t) * Decay(t, 0.03) : 0.0;
        const double level =
            Ramp(t, 0.0, 0.002) * Decay(t, 1.6 * d) * (1.0 - Ramp(t, note.Length, note.Length + release));
        return (body + tine) * level * note.Velocity;
    });
}

void PulseLead(Buffer& buffer, const Note& note) {
    const Adsr shape{0.006, 0.12, 0.65, 0.09};
    Oscillator main(Wave::Pulse, 0.0, 0.3);
    Oscillator second(Wave::Pulse, 0.37, 0.5);
    Biquad filter;
    const int rate = buffer.Rate();
    buffer.Write(note.Time, shape.Length(note.Length), note.Pan, [&](double t) {
        const double f = Frequency(note.Pitch + Vibrato(t, 5.5, 0.22, 0.18));
        // The cutoff follows the pitch, from 8 times the note's frequency down to 3, so high and
        // low notes keep a similar tone.
        filter.Set(Pass::Low, f * (3.0 + 5.0 * Decay(t, 0.12)), 0.9, rate);
        const double wave = main.Next(f, rate) + 0.45 * second.Next(f * 1.004, rate);
        return filter.Process(wave) * 0.6 * shape.At(t, note.Length) * note.Velocity;
    });
}

void Pad(Buffer& buffer, const Note& note) {
    const Adsr shape{0.25, 0.6, 0.8, 0.5};
    std::array<Oscillator, 3> saws{Oscillator(Wave::Saw, 0.0), Oscillator(Wave::Saw, 0.33),
                                   Oscillator(Wave::Saw, 0.71)};
    constexpr std::array<double, 3> Detune{-0.09, 0.0, 0.09};
    Biquad filter(Pass::Low, 1700.0, 0.6, buffer.Rate());
    const double f = Frequency(note.Pitch);
    buffer.Write(note.Time, shape.Length(note.Length), note.Pan, [&](double t) {
        double sum = 0.0;
        for (std::size_t i = 0; i < saws.size(); ++i) {
            // An offset of 0.09 semitones is a ratio of about 1.005; the outer saws drift slowly
            // against the middle one, which thickens the chord.
            sum += saws[i].Next(f * std::exp2(Detune[i] / 12.0), buffer.Rate());
        }
        return filter.Process(sum) * 0.3 * shape.At(t, note.Length) * note.Velocity;
    });
}

void Brass(Buffer& buffer, const Note& note) {
    const Adsr shape{0.025, 0.25, 0.8, 0.12};
    Oscillator saw(Wave::Saw);
    Oscillator pulse(Wave::Pulse, 0.2, 0.4);
    Biquad filter;
    const int rate = buffer.Rate();
    buffer.Write(note.Time, shape.Length(note.Length), note.Pan, [&](double t) {
        // The note starts 0.3 semitones flat and slides up within a few hundredths of a second,
        // while the vibrato waits 0.2 seconds.
        const double f = Frequency(note.Pitch + Vibrato(t, 5.0, 0.15, 0.2) - 0.3 * Decay(t, 0.02));
        const double opening = Ramp(t, 0.0, 0.06) * (0.65 + 0.35 * Decay(t, 0.3));
        // The cutoff opens from 1.2 times the note's frequency to about 5.9 times at 0.06 seconds,
        // then settles near 4.5.
        filter.Set(Pass::Low, f * (1.2 + 5.0 * opening), 1.1, rate);
        const double wave = saw.Next(f, rate) + 0.5 * pulse.Next(f * 1.002, rate);
        return filter.Process(wave) * 0.55 * shape.At(t, note.Length) * note.Velocity;
    });
}

void Bass(Buffer& buffer, const Note& note, double bite) {
    const Adsr shape{0.004, 0.22, 0.6, 0.06};
    Oscillator sine(Wave::Sine);
    Oscillator saw(Wave::Saw);
    Biquad filter;
    const int rate = buffer.Rate();
    const double f = Frequency(note.Pitch);
    buffer.Write(note.Time, shape.Length(note.Length), note.Pan, [&](double t) {
        // With a bite of 0 the cutoff stays at 1.5 times the note's frequency; with 1 it sweeps
        // down from 8.5 times. The sine bypasses this filter, so the fundamental stays firm at
        // either setting.
        filter.Set(Pass::Low, f * (1.5 + 7.0 * bite * Decay(t, 0.09)), 0.8, rate);
        const double edge = filter.Process(saw.Next(f, rate)) * (0.25 + 0.5 * bite);
        return (sine.Next(f, rate) * 0.8 + edge) * shape.At(t, note.Length) * note.Velocity;
    });
}

} // namespace sounds
