/*
 * Builds each short clip by layering gliding sines, filtered noise and instrument notes into one
 * buffer, at times given in seconds. The layers keep running phases and filter states in captured
 * locals, so they need Write to ask for their frames in order, once each. Random layers share the
 * clip's one Rng, so changing the number or order of draws changes whatever is drawn after them.
 * Reverb and echo work on the finished mix and therefore come after the layers.
 */
#include "OneShots.h"

#include "Drums.h"
#include "Effects.h"
#include "Envelope.h"
#include "Filter.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Song.h"
#include "Texture.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// A sine gliding from `from` to `to` Hz over `glide` seconds, then holding, shaped by `level(t)`.
template <class Level>
void Glide(Buffer& out, double time, double seconds, double from, double to, double glide, Level&& level) {
    // Phase is summed frame by frame because the frequency moves: sin(Tau * f * t) would give a
    // glide the wrong pitch. `t` counts from the start of this layer, not of the clip.
    double phase = 0.0;
    out.Write(time, seconds, 0.0, [&](double t) {
        // Equal times give equal pitch ratios, so 2200 to 900 Hz over 0.01 s passes 1407 Hz at
        // 0.005 s. Both ends must be above zero; min holds `to` once the glide is over.
        const double f = from * std::pow(to / from, std::min(t / glide, 1.0));
        phase += Tau * f / out.Rate();
        return std::sin(phase) * level(t);
    });
}

// Bright pings on a run of notes, `gap` seconds apart.
void Sparkles(Buffer& out, Rng& rng, double time, std::span<const int> notes, double gap, double velocity) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Braces evaluate left to right, so each ping draws its loudness before its pan.
        Glockenspiel(out, {time + gap * static_cast<double>(i), 0.1, static_cast<double>(notes[i]),
                           velocity * rng.Range(0.75, 1.0), rng.Range(-0.5, 0.5)});
    }
}

// A mouth pop: a sine flicking upwards.
void Pop(Buffer& out, double time, double pitch, double level) {
    // A pitch of 400 Hz reaches 960 Hz in 0.03 s and stays there while the level dies away.
    Glide(out, time, 0.12, pitch, pitch * 2.4, 0.03,
          [&](double t) { return level * Ramp(t, 0.0, 0.002) * Decay(t, 0.03); });
}

void AddRoom(Buffer& out, const Room& room, float wet) {
    // The reverb runs on a copy, so the dry sound keeps its level and the room is added on top,
    // scaled by `wet`. A layer written after this call would stay dry.
    Buffer send = out;
    Reverberate(send, room);
    out.Mix(send, wet);
}

} // namespace

void Click(Buffer& out, Rng& rng) {
    Glide(out, 0.0, out.Seconds(), 2200.0, 900.0, 0.01,
          [](double t) { return Ramp(t, 0.0, 0.0005) * Decay(t, 0.013); });
    Noise noise(rng);
    // A 10 ms burst of noise above 4 kHz puts a sharp edge on the falling sine.
    Biquad tick(Pass::High, 4000.0, 0.7, out.Rate());
    out.Write(0.0, 0.01, 0.0, [&](double t) { return tick.Process(noise.White()) * 0.5 * Decay(t, 0.0012); });
}

void CoinDing(Buffer& out, Rng&) {
    static constexpr std::array<Partial, 4> Bright{
        {{1.0, 1.0, 0.35}, {2.0, 0.4, 0.18}, {3.0, 0.25, 0.1}, {5.1, 0.1, 0.05}}};
    // This note is written to end at 0.07 s, 5 ms before the next one starts, which keeps the two
    // dings apart.
    Struck(out, {0.0, 0.07, 83.0, 0.8, 0.0}, Bright, 0.001, 0.02); // B5
    Struck(out, {0.075, 0.4, 88.0, 1.0, 0.0}, Bright, 0.001, 0.0); // E6
}

void PickUpChirp(Buffer& out, Rng&) {
    Oscillator tone(Wave::Triangle);
    out.Write(0.0, 0.3, 0.0, [&](double t) {
        // The pitch triples from 520 to 1560 Hz by 0.2 s and then holds. The fade starts at 0.16
        // s, so the top is already dying away when it is reached.
        const double f = 520.0 * std::pow(3.0, std::min(t / 0.2, 1.0));
        return tone.Next(f, out.Rate()) * 0.7 * Ramp(t, 0.0, 0.005) * (1.0 - Ramp(t, 0.16, 0.3));
    });
    Glockenspiel(out, {0.12, 0.1, 100.0, 0.3, 0.0}); // E7
}

void StoneThud(Buffer& out, Rng& rng) {
    Glide(out, 0.0, 0.4, 130.0, 45.0, 0.08,
          [](double t) { return 0.3 * Ramp(t, 0.0, 0.001) * Decay(t, 0.11); });
    Noise noise(rng);
    Biquad body(Pass::Band, 320.0, 1.2, out.Rate());
    Biquad knock(Pass::Band, 1500.0, 2.0, out.Rate());
    out.Write(0.0, 0.3, 0.0, [&](double t) {
        // One draw feeds both filters, so the low body and the higher knock come from the same
        // burst of noise.
        const double white = noise.White();
        // This frequency is constant, so the phase can come straight from `t` without a running
        // sum.
        const double thock = 0.6 * std::sin(Tau * 260.0 * t) * Decay(t, 0.03);
        return (body.Process(white) * 3.0 * Decay(t, 0.04) + knock.Process(white) * 1.5 * Decay(t, 0.01) +
                thock) *
               Ramp(t, 0.0, 0.001);
    });
}

void KnockOutSlide(Buffer& out, Rng& rng) {
    const double seconds = 0.9;
    double phase = 0.0;
    Noise noise(rng);
    Biquad breath;
    std::size_t frame = 0;
    out.Write(0.0, seconds, 0.0, [&](double t) {
        // The slide falls from 1500 to 180 Hz in 0.8 s, passing about 520 Hz halfway, and the 7 Hz
        // term sways it by 3 percent either way.
        const double f = 1500.0 * std::pow(180.0 / 1500.0, std::min(t / 0.8, 1.0)) *
                         (1.0 + 0.03 * std::sin(Tau * 7.0 * t));
        // Retuning every 32 frames, about 0.7 ms at 44100 frames a second, saves setting the
        // filter on each one. Frame 0 passes the test, so the filter is set before its first
        // sample.
        if (frame++ % 32 == 0) {
            breath.Set(Pass::Band, f, 4.0, out.Rate());
        }
        phase += Tau * f / out.Rate();
        const double whistle =
            std::sin(phase) + 0.15 * std::sin(2.0 * phase) + 0.6 * breath.Process(noise.White());
        return whistle * 0.7 * Ramp(t, 0.0, 0.02) * (1.0 - Ramp(t, 0.7, seconds));
    });
}

void RunningPatter(Buffer& out, Rng& rng) {
    // An even count keeps left and right alternating across the loop point: step 11 is a right
    // foot and step 0 a left.
    constexpr int Steps = 12;
    for (int i = 0; i < Steps; ++i) {
        // In a 2 s clip the steps fall 1/6 s apart, each moved by up to 4 ms either way, so step 0
        // can start just before zero.
        const double time = i * out.Seconds() / Steps + rng.Range(-0.004, 0.004);
        const bool left = i % 2 == 0;
        Noise noise(rng);
        Biquad pad(Pass::Band, left ? 1400.0 : 1800.0, 0.9, out.Rate());
        const double level = left ? 0.8 : 0.65;
        out.Write(time, 0.09, 0.0, [&](double t) {
            const double tap = pad.Process(noise.White()) * 1.5 * Decay(t, 0.015) +
                               0.25 * std::sin(Tau * 180.0 * t) * Decay(t, 0.02);
            return tap * level * Ramp(t, 0.0, 0.002);
        });
    }
}

void GoWhoosh(Buffer& out, Rng& rng) {
    Whoosh(out, rng, 0.0, 0.55, 300.0, 2500.0, 1.2, 0.0);
    // The tone climbs two octaves in 0.25 s and holds for its last 0.05 s; the fade ends with the
    // layer at 0.3 s, so it does not break off with a click.
    Glide(out, 0.05, 0.3, 300.0, 1200.0, 0.25,
          [](double t) { return 0.35 * Ramp(t, 0.0, 0.02) * (1.0 - Ramp(t, 0.15, 0.3)); });
    Kick(out, 0.0, 0.4, rng, 0.0);
}

void PauseBlip(Buffer& out, Rng&) {
    Marimba(out, {0.0, 0.08, 88.0, 0.6, 0.0});   // E6
    Marimba(out, {0.09, 0.15, 83.0, 0.45, 0.0}); // B5
}

void GameOverSting(Buffer& out, Rng&) {
    static constexpr std::array<int, 4> Falling{67, 66, 65, 64}; // G4 F#4 F4 E4
    for (std::size_t i = 0; i < Falling.size(); ++i) {
        const bool last = i + 1 == Falling.size();
        // Starts are 0.26 s apart. The last note begins at 0.78 s and is held to 1.43 s, which
        // leaves the end of the 1.7 s clip to the room.
        Brass(out,
              {0.26 * static_cast<double>(i), last ? 0.65 : 0.2, static_cast<double>(Falling[i]), 0.9, 0.0});
    }
    Marimba(out, {0.78, 0.5, 40.0, 0.6, 0.0}); // E2 under the last note
    AddRoom(out, {0.9, 0.75, 0.45}, 0.4f);
}

void StartFanfare(Buffer& out, Rng& rng) {
    static constexpr std::array<int, 3> PickUp{67, 72, 76}; // G4 C5 E5
    // These notes start at 0, 0.12 and 0.24 s, so the chord at 0.36 s lands on the next pulse.
    for (std::size_t i = 0; i < PickUp.size(); ++i) {
        Brass(out, {0.12 * static_cast<double>(i), 0.09, static_cast<double>(PickUp[i]), 0.8, 0.0});
    }
    for (const int pitch : {60, 64, 67, 79}) { // C major, G5 on top
        Brass(out, {0.36, 0.55, static_cast<double>(pitch), pitch == 79 ? 0.8 : 0.5, 0.0});
    }
    Glockenspiel(out, {0.36, 0.2, 91.0, 0.5, 0.2});
    OpenHat(out, 0.36, 0.6, rng, 0.0);
    Kick(out, 0.36, 0.6, rng, 0.0);
    AddRoom(out, {1.0, 0.78, 0.4}, 0.5f);
}

void BuffStartSparkle(Buffer& out, Rng& rng) {
    static constexpr std::array<int, 9> Rising{84, 86, 88, 91, 93, 96, 98, 100, 103};
    // Nine pings put the last one at 0.44 s, leaving more than half of the 1 s clip for the ring
    // and the room.
    Sparkles(out, rng, 0.0, Rising, 0.055, 0.6);
    Whoosh(out, rng, 0.0, 0.6, 1500.0, 7000.0, 0.25, 0.0);
    AddRoom(out, {0.8, 0.75, 0.3}, 0.4f);
}

void BuffEndSparkle(Buffer& out, Rng& rng) {
    static constexpr std::array<int, 7> Falling{100, 96, 93, 91, 88, 84, 81};
    Sparkles(out, rng, 0.0, Falling, 0.06, 0.5);
    Whoosh(out, rng, 0.0, 0.55, 6000.0, 1500.0, 0.2, 0.0);
    AddRoom(out, {0.8, 0.75, 0.3}, 0.4f);
}

void ShrinkSqueak(Buffer& out, Rng&) {
    Oscillator squeak(Wave::Pulse, 0.0, 0.3);
    Biquad formant(Pass::Band, 2200.0, 1.0, out.Rate());
    out.Write(0.0, 0.42, 0.0, [&](double t) {
        // The layer lasts exactly as long as its glide, so the exponent stays within 0 to 1
        // without the clamp Glide needs.
        const double f = 700.0 * std::pow(2600.0 / 700.0, t / 0.42) * (1.0 + 0.04 * std::sin(Tau * 22.0 * t));
        // Quieter as it shrinks.
        const double level = (1.0 - 0.45 * t / 0.42) * Ramp(t, 0.0, 0.01) * (1.0 - Ramp(t, 0.36, 0.42));
        // The band stays at 2200 Hz while the tone rises through it, so the squeak changes colour
        // as well as pitch.
        return formant.Process(squeak.Next(f, out.Rate())) * level;
    });
    Glide(out, 0.44, 0.06, 2900.0, 3300.0, 0.04,
          [](double t) { return 0.25 * Ramp(t, 0.0, 0.004) * (1.0 - Ramp(t, 0.03, 0.06)); });
}

void SpeedWhoosh(Buffer& out, Rng& rng) {
    Whoosh(out, rng, 0.0, 0.65, 400.0, 4000.0, 1.4, 0.0);
    Oscillator saw(Wave::Saw);
    Biquad soft(Pass::Low, 1500.0, 0.7, out.Rate());
    out.Write(0.0, 0.6, 0.0, [&](double t) {
        // The pitch runs from 200 to 900 Hz, about 424 Hz halfway, and never holds, as the layer
        // ends with the glide.
        const double f = 200.0 * std::pow(4.5, t / 0.6);
        return soft.Process(saw.Next(f, out.Rate())) * 0.18 * Ramp(t, 0.0, 0.1) * (1.0 - Ramp(t, 0.35, 0.6));
    });
}

void WaterBubbles(Buffer& out, Rng& rng) {
    Whoosh(out, rng, 0.0, 0.25, 800.0, 300.0, 0.5, 0.0);
    for (int i = 0; i < 14; ++i) {
        // Slots are 0.05 s apart and the delay stays below 0.03 s, so bubbles keep their order.
        // The draws go into locals because C++ does not fix the order in which function arguments
        // are evaluated.
        const double time = 0.04 + 0.7 * i / 14.0 + rng.Range(0.0, 0.03);
        const double pitch = rng.Range(500.0, 1400.0);
        const double seconds = rng.Range(0.03, 0.07);
        const double level = rng.Range(0.4, 0.8);
        Glide(out, time, seconds * 2.0, pitch, pitch * 2.2, seconds,
              [&](double t) { return level * Ramp(t, 0.0, 0.002) * Decay(t, seconds / 3.0); });
    }
}

void ClonePops(Buffer& out, Rng& rng) {
    Pop(out, 0.0, 400.0, 0.9);
    // The first pop lasts 0.12 s, so this one starts just after it, 1.4 times higher.
    Pop(out, 0.13, 560.0, 0.9);
    static constexpr std::array<int, 2> Twinkle{96, 103};
    Sparkles(out, rng, 0.17, Twinkle, 0.06, 0.25);
}

void ReliveArpeggio(Buffer& out, Rng&) {
    static constexpr std::array<int, 6> Rising{72, 76, 79, 84, 88, 91}; // C5 E5 G5 C6 E6 G6
    for (std::size_t i = 0; i < Rising.size(); ++i) {
        // Notes start 0.08 s apart but last 0.5 s, so they pile up into a chord. The last ends at
        // 0.9 s, together with the pads.
        Pluck(out, {0.08 * static_cast<double>(i), 0.5, static_cast<double>(Rising[i]), 0.7,
                    -0.3 + 0.12 * static_cast<double>(i)});
    }
    Glockenspiel(out, {0.5, 0.3, 96.0, 0.5, 0.0}); // C7
    for (const int pitch : {60, 64, 67, 72}) {
        Pad(out, {0.0, 0.9, static_cast<double>(pitch), 0.5, 0.0});
    }
    AddRoom(out, {1.0, 0.8, 0.35}, 0.5f);
}

void UfoWarble(Buffer& out, Rng&) {
    const double seconds = 1.5;
    Oscillator tone(Wave::Sine);
    Oscillator ring(Wave::Triangle);
    out.Write(0.0, seconds, 0.0, [&](double t) {
        // The centre rises from 600 to 780 Hz, while the warble swings 0.35 of an octave each way,
        // a factor of about 0.78 to 1.27.
        const double f = 600.0 * (1.0 + 0.3 * t / seconds) * std::exp2(0.35 * std::sin(Tau * 7.0 * t));
        // The second tone does not sound by itself: it moves the level of the first between 0.6
        // and 1.0.
        const double value = tone.Next(f, out.Rate()) * (0.8 + 0.2 * ring.Next(f * 1.5, out.Rate()));
        return value * 0.7 * Ramp(t, 0.0, 0.15) * (1.0 - Ramp(t, 1.2, seconds));
    });
    Echo(out, 0.16, 0.3, 0.3, false);
}

void LevelUpFanfare(Buffer& out, Rng& rng) {
    static constexpr std::array<int, 3> Rising{74, 78, 81}; // D5 F#5 A5
    for (std::size_t i = 0; i < Rising.size(); ++i) {
        Brass(out, {0.1 * static_cast<double>(i), 0.08, static_cast<double>(Rising[i]), 0.8, 0.0});
    }
    for (const int pitch : {62, 66, 69, 74, 86}) { // D major, D6 on top
        // The top note is louder than the rest of the chord, so it carries on the tune of the
        // rising notes.
        Brass(out, {0.3, 0.7, static_cast<double>(pitch), pitch == 86 ? 0.7 : 0.45, 0.0});
    }
    static constexpr std::array<int, 6> Shine{86, 90, 93, 98, 102, 105};
    Sparkles(out, rng, 0.32, Shine, 0.05, 0.35);
    OpenHat(out, 0.3, 0.5, rng, 0.0);
    Kick(out, 0.3, 0.6, rng, 0.0);
    AddRoom(out, {1.0, 0.8, 0.4}, 0.5f);
}

void UnlockChime(Buffer& out, Rng& rng) {
    Rim(out, 0.0, 0.5, rng, 0.0);
    Chime(out, {0.05, 0.5, 91.0, 0.6, -0.2}); // G6
    Chime(out, {0.15, 0.5, 98.0, 0.5, 0.2});  // D7
    AddRoom(out, {1.0, 0.8, 0.3}, 0.4f);
    // The chimes ring longer than the clip: let them settle into its end.
    out.Process([&](std::size_t frame, float& l, float& r) {
        // Fading after AddRoom takes the reverb tail down too; a fade before it would leave the
        // tail cut off at the clip's end.
        const auto gain =
            static_cast<float>(1.0 - Ramp(static_cast<double>(frame) / out.Rate(), 0.6, out.Seconds()));
        l *= gain;
        r *= gain;
    });
}

void PartyJingle(Buffer& out, Rng& rng) {
    constexpr Groove Jingle{150.0, 1, 0.0};
    // At 150 beats a minute a step is 0.1 s, so the bar takes 1.6 s of the 2 s clip. The lengths
    // must add up to 16 steps or Melody throws.
    const std::string_view tune = "G5:1 C6:1 E6:1 G6:1 E6:1 C6:1 D6:2 E6:2 C6:6";
    PlayMelody(out, Jingle, tune, {ToyPiano, 0.8, 0.0, 0.7, 0});
    PlayMelody(out, Jingle, tune, {Glockenspiel, 0.3, 0.2, 1.0, 0});
    PlayPattern(out, Jingle, rng, Tambourine, "x.x.x.x.x.x.x...", 0.4, 0.3);
    PlayChords(out, Jingle, std::array<std::string_view, 1>{"C"}, "x...x...x.x.x...", 60,
               {Pluck, 0.5, 0.0, 0.5});
    AddRoom(out, {0.9, 0.75, 0.4}, 0.4f);
}

} // namespace sounds
