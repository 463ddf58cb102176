/*
 * Builds each scene in layers: beds of filtered noise go into the output, while separate sounds
 * such as birds, horns or knocks are mostly written into blank buffers of the same length and then
 * mixed in. Scenes with a Swell share it among their beds, so the layers rise and fall together.
 * One Rng is passed by reference through everything, so adding, removing or reordering a call that
 * draws from it changes what later calls produce. Sounds placed near the end may run past it and
 * rely on the buffer being circular to come back in at the start.
 */
#include "Ambience.h"

#include "Effects.h"
#include "Envelope.h"
#include "Filter.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// A bell-shaped level over `seconds`.
double Hump(double t, double seconds) {
    // The squared sine starts and ends at 0 with no slope, so a sound shaped by it has no click at
    // its edges. It reaches 0.5 at a quarter of the time and 1 halfway. The clamp holds it at 0
    // outside the span.
    const double s = std::sin(std::numbers::pi * std::clamp(t / seconds, 0.0, 1.0));
    return s * s;
}

// One chirp gliding from `from` to `to` Hz.
void Chirp(Buffer& out, double time, double seconds, double from, double to, double level, double pan) {
    // Phase is summed sample by sample because the frequency moves; computing sin(Tau * f * t)
    // from the current f would bend the pitch away from the intended glide.
    double phase = 0.0;
    out.Write(time, seconds, pan, [&](double t) {
        // The glide covers equal musical intervals in equal times, so 2100 to 2600 Hz passes about
        // 2337 Hz halfway. Both ends must be above zero.
        const double f = from * std::pow(to / from, t / seconds);
        phase += Tau * f / out.Rate();
        return (std::sin(phase) + 0.12 * std::sin(2.0 * phase)) * level * Hump(t, seconds);
    });
}

// A songbird's phrase: a few quick chirps around a pitch, the last one longer.
void Songbird(Buffer& out, Rng& rng, double time, double level, double pan) {
    // One pitch is drawn for the whole phrase and each chirp strays at most 15 percent from it,
    // which keeps the chirps sounding like one bird.
    const double pitch = rng.Range(2600.0, 3800.0);
    const int chirps = 3 + rng.Below(4);
    double t = time;
    for (int i = 0; i < chirps; ++i) {
        const bool last = i == chirps - 1;
        const double seconds = last ? 0.16 : rng.Range(0.04, 0.08);
        const double from = pitch * rng.Range(0.85, 1.15);
        // Earlier chirps sweep upwards by 20 to 50 percent; the closing one falls to 0.7 of its
        // start.
        const double to = last ? from * 0.7 : from * rng.Range(1.2, 1.5);
        Chirp(out, t, seconds, from, to, level * rng.Range(0.7, 1.0), pan);
        t += seconds + rng.Range(0.03, 0.07);
    }
}

// A warbler's trill: one note repeated fast, rising a little.
void Trill(Buffer& out, Rng& rng, double time, double level, double pan) {
    const double pitch = rng.Range(3200.0, 4200.0);
    // Notes start 0.075 s apart and last 0.05 s, leaving a gap of 0.025 s. The base pitch climbs
    // by 2 percent of the first per note, ending at 1.18 times it, while the level factor grows
    // from 0.6 to 0.96.
    for (int i = 0; i < 10; ++i) {
        const double from = pitch * (1.0 + 0.02 * i);
        Chirp(out, time + 0.075 * i, 0.05, from * 1.25, from, level * (0.6 + 0.04 * i), pan);
    }
}

// A thrush's whistled notes, pure and slurred.
void Whistler(Buffer& out, double time, double level, double pan) {
    // Each row holds the start and end frequency in Hz and the length in seconds. Nothing is drawn
    // at random, so the phrase is the same at each use.
    static constexpr std::array<std::array<double, 3>, 4> Notes{
        {{2100.0, 2600.0, 0.18}, {2600.0, 2500.0, 0.12}, {1900.0, 1900.0, 0.1}, {2400.0, 3100.0, 0.22}}};
    double t = time;
    for (const auto& [from, to, seconds] : Notes) {
        Chirp(out, t, seconds, from, to, level, pan);
        t += seconds + 0.06;
    }
}

// A cuckoo calling twice, far away.
void Cuckoo(Buffer& out, double time, double level, double pan) {
    for (int call = 0; call < 2; ++call) {
        // The lower note begins 0.06 s after the first ends, and the pair is over by 0.58 s, well
        // before the second call at 0.9 s.
        const double start = time + 0.9 * call;
        Chirp(out, start, 0.2, 700.0, 680.0, level, pan);
        Chirp(out, start + 0.26, 0.32, 560.0, 540.0, level, pan);
    }
}

// A woodpecker drumming on a distant tree.
void Woodpecker(Buffer& out, Rng& rng, double time, double level, double pan) {
    for (int i = 0; i < 14; ++i) {
        // Noise and filter are made anew for each knock, so no ringing carries over from the one
        // before. The gain drops by 4 percent of the level per knock, down to 0.48 of it at the
        // fourteenth.
        Noise noise(rng);
        Biquad filter(Pass::Band, 1100.0, 2.5, out.Rate());
        const double gain = level * (1.0 - 0.04 * i);
        out.Write(time + 0.045 * i, 0.03, pan, [&](double t) {
            const double knock = filter.Process(noise.White()) * 2.0 + 0.6 * std::sin(Tau * 800.0 * t);
            return knock * gain * Ramp(t, 0.0, 0.001) * Decay(t, 0.006);
        });
    }
}

// Gull cries: "kee-ow", each gliding down.
void Gull(Buffer& out, Rng& rng, double time, int cries, double level, double pan) {
    for (int i = 0; i < cries; ++i) {
        Oscillator saw(Wave::Saw);
        Biquad formant(Pass::Band, 2100.0, 1.2, out.Rate());
        const double peak = rng.Range(1250.0, 1450.0);
        const double seconds = rng.Range(0.26, 0.34);
        out.Write(time + i * (seconds + 0.1), seconds, pan, [&](double t) {
            const double x = t / seconds;
            // The cry climbs from 0.8 of its peak to the peak in the first 15 percent, then falls
            // in a straight line to about 0.73 of it. Both branches give the peak at x = 0.15, so
            // the pitch does not jump; the last factor adds a 14 Hz waver.
            const double f = (x < 0.15 ? peak * (0.8 + 0.2 * x / 0.15) : peak * (1.0 - 0.32 * (x - 0.15))) *
                             (1.0 + 0.015 * std::sin(Tau * 14.0 * t));
            return formant.Process(saw.Next(f, out.Rate())) * level * Hump(t, seconds);
        });
    }
}

// A hawk's long scream, falling.
void Hawk(Buffer& out, double time, double level, double pan) {
    Oscillator saw(Wave::Saw);
    Biquad formant(Pass::Band, 2800.0, 1.5, out.Rate());
    const double seconds = 0.8;
    out.Write(time, seconds, pan, [&](double t) {
        const double x = t / seconds;
        // Rises from 2600 to 3200 Hz in the first tenth, then slides to 2300 Hz. The branches must
        // agree at x = 0.1 or the pitch would jump there.
        const double f = (x < 0.1 ? 2600.0 + 600.0 * x / 0.1 : 3200.0 - 1000.0 * (x - 0.1)) *
                         (1.0 + 0.01 * std::sin(Tau * 9.0 * t));
        const double shape = Ramp(t, 0.0, 0.05) * (1.0 - Ramp(t, 0.35, seconds));
        return formant.Process(saw.Next(f, out.Rate())) * level * shape;
    });
}

// A car horn, a pair of tones through its little trumpet.
void Horn(Buffer& out, double time, double seconds, double low, double level, double pan) {
    Oscillator first(Wave::Pulse, 0.0, 0.4);
    Oscillator second(Wave::Pulse, 0.5, 0.4);
    Biquad filter(Pass::Low, 1600.0, 1.0, out.Rate());
    out.Write(time, seconds, pan, [&](double t) {
        // A ratio of 1.26 is close to a major third, so a low tone of 415 Hz is paired with about
        // 523 Hz.
        const double wave = first.Next(low, out.Rate()) + second.Next(low * 1.26, out.Rate());
        return filter.Process(wave) * level * Ramp(t, 0.0, 0.015) * (1.0 - Ramp(t, seconds - 0.03, seconds));
    });
}

// A car going past from one side to the other: tyre roar and engine, rising and falling.
void CarPass(Buffer& out, Rng& rng, double time, double seconds, double level, double from, double to) {
    Noise noise(rng);
    Biquad roar;
    Oscillator engine(Wave::Saw);
    Biquad engineFilter(Pass::Low, 260.0, 0.7, out.Rate());
    // The frames are added by hand because Write fixes one pan for the whole sound, and here the
    // position moves. FrameAt turns a negative time into 0, so unlike Write this cannot count back
    // from a loop's end.
    const auto count = static_cast<std::size_t>(seconds * out.Rate());
    const std::size_t start = out.FrameAt(time);
    for (std::size_t n = 0; n < count; ++n) {
        const double x = static_cast<double>(n) / static_cast<double>(count);
        // The filter is retuned only every 32 frames, which is often enough for such a slow
        // change. Frame 0 is included, so the filter is set before its first sample.
        if (n % 32 == 0) {
            // The centre goes from 300 Hz through 450 Hz at the midpoint to 240 Hz at the end,
            // leaving the car duller as it recedes than as it came.
            roar.Set(Pass::Band, 300.0 + 180.0 * Hump(x, 1.0) - 60.0 * x, 0.9, out.Rate());
        }
        const double pitch = 62.0 * (x < 0.5 ? 1.06 : 0.94);
        const double sound =
            roar.Process(noise.White()) + 0.3 * engineFilter.Process(engine.Next(pitch, out.Rate()));
        const double value = sound * level * Hump(x, 1.0);
        const Pan gains(from + (to - from) * x);
        out.Add(start + n, static_cast<float>(value * gains.Left), static_cast<float>(value * gains.Right));
    }
}

// A metal clank: inharmonic partials, quickly damped.
void Clank(Buffer& out, double time, double pitch, double level, double pan) {
    static constexpr std::array<Partial, 4> Partials{
        {{1.0, 1.0, 0.25}, {2.32, 0.7, 0.15}, {4.25, 0.5, 0.08}, {6.63, 0.3, 0.05}}};
    // The frequency is converted to a note number in which 440 Hz is 69 and each octave adds 12,
    // so 880 Hz would give 81.
    Struck(out, {time, 0.4, 12.0 * std::log2(pitch / 440.0) + 69.0, level, pan}, Partials, 0.001, 0.0);
}

// Machinery far off: a dull thump.
void Thump(Buffer& out, Rng& rng, double time, double level) {
    Noise noise(rng);
    Biquad filter(Pass::Low, 220.0, 0.7, out.Rate());
    out.Write(time, 0.35, 0.0, [&](double t) {
        const double body =
            std::sin(Tau * 55.0 * t) * Decay(t, 0.09) + filter.Process(noise.White()) * Decay(t, 0.05);
        return body * level * Ramp(t, 0.0, 0.004);
    });
}

// A pebble or grain ticking on stone.
void Tick(Buffer& out, Rng& rng, double time, double frequency, double level, double pan) {
    Noise noise(rng);
    Biquad filter(Pass::Band, frequency, 3.0, out.Rate());
    out.Write(time, 0.03, pan, [&](double t) {
        return filter.Process(noise.White()) * 3.0 * level * Ramp(t, 0.0, 0.0005) * Decay(t, 0.004);
    });
}

// Events in their own part, mixed back with some room around them.
void AddWithRoom(Buffer& out, Buffer& events, const Room& room, float wet) {
    // The copy keeps the dry events intact, since the reverb works in place. Both must be as long
    // as the output or Mix throws; making the events with Blank ensures that.
    Buffer send = events;
    Reverberate(send, room);
    out.Mix(events, 1.0f);
    out.Mix(send, wet);
}

} // namespace

void CityAmbience(Buffer& out, Rng& rng) {
    const Swell traffic(rng, out.Seconds(), 1, 3);
    AddBed(out, rng, {Pass::Low, 110.0, 200.0, 0.7, 0.6, 0.3}, traffic);
    AddBed(out, rng, {Pass::Band, 450.0, 800.0, 0.8, 0.22, 0.5}, traffic);
    Buffer events = out.Blank();
    CarPass(events, rng, 0.6, 3.0, 0.6, -0.7, 0.7);
    CarPass(events, rng, 3.9, 2.6, 0.5, 0.7, -0.7);
    // This car runs until 9.6 s, so in a loop shorter than that its tail is heard over the start.
    CarPass(events, rng, 6.2, 3.4, 0.35, -0.5, 0.6);
    Horn(events, 2.3, 0.16, 415.0, 0.09, 0.5);
    Horn(events, 2.52, 0.2, 415.0, 0.09, 0.5);
    Horn(events, 5.9, 0.45, 311.0, 0.06, -0.6);
    AddWithRoom(out, events, {1.2, 0.78, 0.5}, 0.6f);
}

void RuralAmbience(Buffer& out, Rng& rng) {
    const Swell breeze(rng, out.Seconds(), 1, 3);
    AddBed(out, rng, {Pass::Band, 350.0, 900.0, 0.6, 0.35, 0.7}, breeze);
    AddBed(out, rng, {Pass::High, 2500.0, 4000.0, 0.7, 0.04, 0.8}, breeze);
    // A phrase of six chirps lasts at most 0.91 s, so the bird at 2.9 s is done before the cuckoo
    // at 4.0 s, whose two calls end at 5.48 s, just ahead of the last bird.
    Buffer events = out.Blank();
    Songbird(events, rng, 0.4, 0.22, -0.5);
    Songbird(events, rng, 2.9, 0.18, 0.4);
    Songbird(events, rng, 5.6, 0.2, -0.1);
    Cuckoo(events, 4.0, 0.12, 0.6);
    AddWithRoom(out, events, {1.0, 0.7, 0.5}, 0.4f);
}

void ForestAmbience(Buffer& out, Rng& rng) {
    const Swell wind(rng, out.Seconds(), 1, 3);
    AddBed(out, rng, {Pass::Low, 350.0, 650.0, 0.7, 0.3, 0.6}, wind);
    // Leaves: a high hiss that flutters as the branches move.
    Buffer leaves = out.Blank();
    AddBed(leaves, rng, {Pass::High, 3000.0, 4500.0, 0.7, 0.07, 0.9}, wind);
    // The random values are drawn before Process because a circular buffer runs the effect twice.
    // Both rounds must see the same values for the smoother's state at the end to fit the start;
    // drawing inside the effect would break the join.
    std::vector<float> flutter(out.Frames());
    for (float& value : flutter) {
        value = static_cast<float>(rng.Signed());
    }
    OnePole smooth(7.0, out.Rate());
    leaves.Process([&](std::size_t frame, float& l, float& r) {
        // Smoothing leaves only small swings around zero, so they are multiplied by 12 before
        // being centred on 0.6. The clamp keeps the gain from turning negative or growing past
        // 1.4.
        const auto gain =
            static_cast<float>(std::clamp(0.6 + 12.0 * smooth.Process(flutter[frame]), 0.1, 1.4));
        l *= gain;
        r *= gain;
    });
    out.Mix(leaves, 1.0f);
    Buffer events = out.Blank();
    Trill(events, rng, 1.0, 0.16, -0.4);
    Whistler(events, 3.4, 0.14, 0.5);
    Woodpecker(events, rng, 5.2, 0.12, -0.6);
    Trill(events, rng, 6.8, 0.12, 0.3);
    AddWithRoom(out, events, {1.5, 0.84, 0.45}, 0.8f);
}

void PunkAmbience(Buffer& out, Rng& rng) {
    const double seconds = out.Seconds();
    // The neon drone: detuned saws on C and G, beating slowly, under a sweeping filter.
    Buffer drone = out.Blank();
    // Each row is a frequency in Hz and a level. The doubled rows sit at neighbouring indices, one
    // odd and one even, so the loop below detunes them and places them on opposite sides.
    static constexpr std::array<std::array<double, 2>, 6> Voices{
        {{65.4, 0.06}, {130.8, 0.12}, {130.8, 0.12}, {196.0, 0.1}, {196.0, 0.1}, {261.6, 0.08}}};
    for (std::size_t i = 0; i < Voices.size(); ++i) {
        const double pitch = Voices[i][0];
        const double level = Voices[i][1];
        Oscillator saw(Wave::Saw, 0.17 * static_cast<double>(i));
        // Adding 2 / seconds gives even voices exactly two more cycles per loop. Against its twin
        // such a voice beats twice a loop, and the extra cycles being whole keeps the seam closed.
        const double f = LoopFrequency(pitch, seconds) + (i % 2 == 0 ? 2.0 / seconds : 0.0);
        drone.Write(0.0, seconds, i % 2 == 0 ? -0.3 : 0.3,
                    [&](double) { return saw.Next(f, out.Rate()) * level; });
    }
    const Swell sweep(rng, seconds, 1, 2);
    // Each side has its own filter because a filter remembers past samples; sharing one would leak
    // left into right.
    Biquad left;
    Biquad right;
    drone.Process([&](std::size_t frame, float& l, float& r) {
        if (frame % 32 == 0) {
            // A sweep value of -1 gives 450 Hz, 0 about 842 Hz and 1 gives 1575 Hz, so the
            // movement is even in pitch rather than in Hz.
            const double cutoff =
                450.0 * std::pow(3.5, 0.5 + 0.5 * sweep.At(static_cast<double>(frame) / out.Rate()));
            left.Set(Pass::Low, cutoff, 1.4, out.Rate());
            right.Set(Pass::Low, cutoff, 1.4, out.Rate());
        }
        l = static_cast<float>(left.Process(l));
        r = static_cast<float>(right.Process(r));
    });
    out.Mix(drone, 1.0f);
    // The tubes' buzz, which sputters once.
    Oscillator buzz(Wave::Pulse, 0.0, 0.1);
    Biquad buzzFilter(Pass::Band, 2000.0, 1.5, out.Rate());
    const double hum = LoopFrequency(120.0, seconds);
    out.Write(0.0, seconds, 0.2, [&](double t) {
        // Between 3.1 and 3.4 s the level falls to 0.2 during each negative half of an 18 Hz sine,
        // giving dropouts of about 28 ms.
        const double sputter = t > 3.1 && t < 3.4 && std::sin(Tau * 18.0 * t) < 0.0 ? 0.2 : 1.0;
        return buzzFilter.Process(buzz.Next(hum, out.Rate())) * 0.09 * sputter;
    });
    // Machines far away.
    Buffer machines = out.Blank();
    for (int beat = 0; beat < 8; ++beat) {
        // Dividing the loop's own length by eight keeps the beat even across the seam, whatever
        // that length is. Even beats are the stronger ones.
        Thump(machines, rng, beat * seconds / 8.0, beat % 2 == 0 ? 0.22 : 0.14);
    }
    Clank(machines, 2.2, 420.0, 0.12, -0.5);
    Clank(machines, 6.7, 510.0, 0.1, 0.5);
    // The echo comes before the room, so its repeats are reverberated as well.
    Echo(machines, 0.33, 0.4, 0.5, true);
    AddWithRoom(out, machines, {1.4, 0.8, 0.4}, 0.5f);
}

void BeachAmbience(Buffer& out, Rng& rng) {
    const double seconds = out.Seconds();
    const Swell surf(rng, seconds, 1, 2);
    AddBed(out, rng, {Pass::Low, 280.0, 480.0, 0.7, 0.2, 0.3}, surf);
    // Two waves a loop: each rises, breaks and washes back up the sand.
    static constexpr std::array<std::array<double, 2>, 2> Waves{{{0.0, 1.0}, {4.1, 0.8}}};
    // The wave builds for 1.7 s, then dies away exponentially, to about 0.37 at 2.6 s. Both parts
    // equal 1 at 1.7 s, so the level is continuous.
    const auto rise = [](double x) {
        return Ramp(x, 0.0, 1.7) * (x < 1.7 ? 1.0 : std::exp(-(x - 1.7) / 0.9));
    };
    // The foam sets in at 1.5 s, just before the body peaks, and is full at 1.9 s.
    const auto wash = [](double x) {
        return Ramp(x, 1.5, 1.9) * (x < 1.9 ? 1.0 : std::exp(-(x - 1.9) / 0.7));
    };
    const auto swellAt = [&](double t, auto shape) {
        double level = 0.0;
        for (const auto& [start, size] : Waves) {
            // Gives the time since this wave last began, even if that was in the previous round:
            // in an eight-second loop, t = 1 with a start of 4.1 gives 4.9. Adding the length
            // keeps the value from going negative.
            const double x = std::fmod(t - start + seconds, seconds);
            // The fade over the last second brings the old wave to zero before it starts again, so
            // no step is heard.
            level += size * shape(x) * (1.0 - Ramp(x, seconds - 1.0, seconds));
        }
        return level;
    };
    Buffer waves = out.Blank();
    // Stored up front so that both rounds of Process filter identical noise. The body and the foam
    // get separate streams, which keeps them independent.
    std::vector<float> white(out.Frames());
    std::vector<float> foamWhite(out.Frames());
    for (std::size_t i = 0; i < white.size(); ++i) {
        white[i] = static_cast<float>(rng.Signed());
        foamWhite[i] = static_cast<float>(rng.Signed());
    }
    Biquad body;
    Biquad foam(Pass::High, 3500.0, 0.7, out.Rate());
    waves.Process([&](std::size_t frame, float& l, float& r) {
        const double t = static_cast<double>(frame) / out.Rate();
        const double level = swellAt(t, rise);
        if (frame % 32 == 0) {
            // A louder wave is also brighter: the cutoff is 300 Hz at level 0, 575 Hz at 0.25 and
            // 2500 Hz at 1.
            body.Set(Pass::Low, 300.0 + 2200.0 * std::pow(level, 1.5), 0.6, out.Rate());
        }
        const double value = body.Process(white[frame]) * (0.1 + 0.6 * level) +
                             foam.Process(foamWhite[frame]) * 0.12 * swellAt(t, wash);
        l = r = static_cast<float>(value);
    });
    out.Mix(waves, 1.0f);
    Buffer gulls = out.Blank();
    Gull(gulls, rng, 1.2, 2, 0.16, 0.5);
    Gull(gulls, rng, 5.6, 3, 0.13, -0.4);
    AddWithRoom(out, gulls, {1.3, 0.75, 0.5}, 0.7f);
}

void DesertAmbience(Buffer& out, Rng& rng) {
    const Swell gusts(rng, out.Seconds(), 1, 3);
    AddBed(out, rng, {Pass::Band, 220.0, 650.0, 0.5, 0.5, 0.8}, gusts);
    AddBed(out, rng, {Pass::Band, 600.0, 1000.0, 7.0, 0.12, 0.9}, gusts);
    AddBed(out, rng, {Pass::High, 4500.0, 6000.0, 0.7, 0.06, 1.0}, gusts);
    // Sand grains ticking, thickest in the gusts.
    Buffer sand = out.Blank();
    // These are 160 attempts, not 160 grains. The gust strength at the drawn time sets both the
    // chance of a tick and its loudness, so at a gust value of 0 half are kept, at level 0.025.
    for (int i = 0; i < 160; ++i) {
        const double t = rng.Range(0.0, out.Seconds());
        const double strength = 0.5 + 0.5 * gusts.At(t);
        if (rng.Chance(strength)) {
            // Drawn one by one: the order of a call's arguments is the compiler's choice.
            const double pan = rng.Range(-0.8, 0.8);
            const double pitch = rng.Range(3000.0, 6000.0);
            Tick(sand, rng, t, pitch, 0.05 * strength, pan);
        }
    }
    out.Mix(sand, 1.0f);
}

void CanyonAmbience(Buffer& out, Rng& rng) {
    const Swell gusts(rng, out.Seconds(), 1, 3);
    AddBed(out, rng, {Pass::Band, 180.0, 420.0, 0.6, 0.4, 0.7}, gusts);
    // The howl between the walls, answered by the far wall.
    Buffer howl = out.Blank();
    // The howl has its own buffer so that the echo repeats it without touching the wind bed
    // already in the output.
    AddBed(howl, rng, {Pass::Band, 300.0, 620.0, 10.0, 0.25, 0.9}, gusts);
    Echo(howl, 0.9, 0.3, 0.35, true);
    out.Mix(howl, 1.0f);
    Buffer events = out.Blank();
    Hawk(events, 1.5, 0.05, 0.4);
    double t = 5.2;
    for (int i = 0; i < 6; ++i) {
        Tick(events, rng, t, rng.Range(1800.0, 3000.0), 0.18 * (1.0 - 0.1 * i), -0.3);
        // The fixed part of the gap shrinks by a fifth each time, from 0.16 s to 0.128 s and so
        // on, like a stone bouncing to rest; the random part roughens the rhythm.
        t += 0.16 * std::pow(0.8, i) + rng.Range(0.0, 0.04);
    }
    Echo(events, 0.42, 0.5, 0.7, true);
    AddWithRoom(out, events, {1.6, 0.8, 0.5}, 0.4f);
}

void SnowAmbience(Buffer& out, Rng& rng) {
    const Swell gusts(rng, out.Seconds(), 1, 3);
    AddBed(out, rng, {Pass::Band, 700.0, 1500.0, 0.8, 0.28, 0.8}, gusts);
    AddBed(out, rng, {Pass::Band, 1100.0, 1800.0, 9.0, 0.1, 0.9}, gusts);
    AddBed(out, rng, {Pass::Low, 140.0, 240.0, 0.7, 0.25, 0.3}, gusts);
    // Wind chimes stirred in the gusts, on a pentatonic set of tubes.
    static constexpr std::array<int, 6> Tubes{84, 86, 88, 91, 93, 96};
    Buffer chimes = out.Blank();
    // Each row is a start time and a number of strikes; the count is cast back to an integer
    // because it shares an array of doubles.
    static constexpr std::array<std::array<double, 2>, 3> Stirs{{{0.8, 4.0}, {3.5, 6.0}, {6.2, 3.0}}};
    for (const auto& [start, strikes] : Stirs) {
        double t = start;
        for (int i = 0; i < static_cast<int>(strikes); ++i) {
            // The draws inside the braces run left to right by the language's rules, so tube,
            // level and pan come in a fixed order, which plain call arguments would not promise.
            Chime(chimes, {t, 0.5, static_cast<double>(Tubes[static_cast<std::size_t>(rng.Below(6))]),
                           rng.Range(0.05, 0.1), rng.Range(-0.6, 0.6)});
            t += rng.Range(0.1, 0.35);
        }
    }
    AddWithRoom(out, chimes, {1.3, 0.82, 0.3}, 0.5f);
}

void OutdoorSwell(Buffer& out, Rng& rng) {
    const Swell breeze(rng, out.Seconds(), 1, 1);
    Buffer air = out.Blank();
    AddBed(air, rng, {Pass::Band, 350.0, 800.0, 0.6, 0.5, 0.4}, breeze);
    // The hump brings the air to silence at both ends, so the sound can be played once without a
    // cut. The birds are added afterwards and are not shaped by it.
    air.Process([&](std::size_t frame, float& l, float& r) {
        const auto gain = static_cast<float>(Hump(static_cast<double>(frame) / out.Rate(), out.Seconds()));
        l *= gain;
        r *= gain;
    });
    out.Mix(air, 1.0f);
    Songbird(out, rng, 0.7, 0.2, -0.3);
    Songbird(out, rng, 1.5, 0.16, 0.4);
}

} // namespace sounds
