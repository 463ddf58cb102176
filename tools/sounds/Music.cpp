/*
 * Builds each loop from parts: drums, bass, chords and melody are played into blank buffers of
 * their own, then a Mixer combines them into the output. Separate buffers let an effect touch one
 * part alone, such as the echo on a melody or the ducking of the run's chords. Effects are applied
 * before a part goes to the mixer, and Finish comes after the last part. Patterns count in steps,
 * four to a beat and sixteen to a bar, and each melody has as many bars as its progression has
 * chords.
 */
#include "Music.h"

#include "Envelope.h"
#include "Song.h"

#include <array>
#include <cmath>
#include <string_view>

namespace sounds {
namespace {

// Ducks a part on every beat, so the chords breathe with the kick.
void Pump(Buffer& part, const Groove& groove, double depth) {
    const double beat = 4.0 * groove.StepSeconds();
    part.Process([&](std::size_t frame, float& l, float& r) {
        // Time since the last beat, counted from frame 0. The buffer should hold a whole number of
        // beats, or the ducking would stumble where the loop restarts.
        const double t = std::fmod(static_cast<double>(frame) / part.Rate(), beat);
        // Lowest on the beat itself: a depth of 0.45 starts at a gain of 0.55, is back to about
        // 0.83 after 0.09 seconds and almost full after 0.4.
        const auto gain = static_cast<float>(1.0 - depth * Decay(t, 0.09));
        l *= gain;
        r *= gain;
    });
}

} // namespace

void HubMusic(Buffer& out, Rng& rng) {
    const Groove& g = HubGroove;
    static constexpr std::array<std::string_view, 4> Progression{"Fmaj7", "Dm7", "Bbmaj7", "C7"};
    Buffer drums = out.Blank();
    // The drum patterns share one random generator, so adding or reordering them can change the
    // noise in the hits that follow.
    PlayPattern(drums, g, rng, Kick, "x.........x.....", 0.55, 0.0);
    PlayPattern(drums, g, rng, Rim, "....x.......x..o", 0.35, 0.2);
    PlayPattern(drums, g, rng, ClosedHat, "..o...o...o...o.", 0.4, 0.3);
    PlayPattern(drums, g, rng, Shaker, "o.x.o.x.o.x.o.xo", 0.55, -0.3);
    Buffer bass = out.Blank();
    PlayBass(bass, g, Progression, "r.......r...f...", 33, 0.8, 0.15);
    Buffer keys = out.Blank();
    PlayChords(keys, g, Progression, "x.....x...x.....", 53, {ElectricPiano, 0.55, 0.0, 0.95});
    Buffer pad = out.Blank();
    PlayChords(pad, g, Progression, "x...............", 60, {Pad, 0.3, 0.0, 1.0});
    Buffer lead = out.Blank();
    // The number after each colon is a length in steps, and the bars between the strokes add up to
    // 16: the second is 2 + 2 + 3 + 1 + 2 + 2 + 4. Keep that sum when changing notes, or the tune
    // shifts against the chords.
    const std::string_view tune = "C5:2 F5:2 A5:4 G5:2 F5:2 E5:4 | D5:2 F5:2 A5:3 G5:1 F5:2 E5:2 D5:4 | "
                                  "D5:2 F5:2 Bb5:4 A5:2 G5:2 F5:4 | E5:2 G5:2 C6:3 Bb5:1 A5:2 G5:2 E5:4";
    PlayMelody(lead, g, tune, {Marimba, 0.8, 0.1, 1.0});
    // Doubles the marimba quietly from the same string, so an edit to the tune reaches both
    // instruments.
    PlayMelody(lead, g, tune, {Glockenspiel, 0.18, -0.2, 1.0});
    // Three steps are three quarters of a beat, so the repeats fall between the beats. Both melody
    // layers are already in the buffer and echo together.
    Echo(lead, 3.0 * g.StepSeconds(), 0.25, 0.22, true);

    Mixer mixer(out);
    mixer.Add(drums, 0.55f, 0.1f);
    mixer.Add(bass, 0.4f, 0.05f);
    mixer.Add(keys, 0.4f, 0.35f);
    mixer.Add(pad, 0.25f, 0.5f);
    mixer.Add(lead, 0.9f, 0.35f);
    mixer.Finish({1.0, 0.8, 0.4}, 0.8f);
}

void RunMusic(Buffer& out, Rng& rng) {
    const Groove& g = RunGroove;
    static constexpr std::array<std::string_view, 8> Progression{"C", "G", "Am", "F", "C", "G", "F", "G"};
    Buffer drums = out.Blank();
    PlayPattern(drums, g, rng, Kick, "X...x...x...x...", 0.8, 0.0);
    PlayPattern(drums, g, rng, Snare, "....x.......x...", 0.55, 0.0);
    // Claps land on the same steps as the snare, the second and fourth beats, and the two sound as
    // one layered hit.
    PlayPattern(drums, g, rng, Clap, "....x.......x...", 0.45, 0.1);
    // This pattern is two bars long. The second bar leaves out its last strong hit, at step 14
    // counted from 0, where the open hat below sounds instead.
    PlayPattern(drums, g, rng, ClosedHat,
                ".ox..ox..ox..ox."
                ".ox..ox..ox..o..",
                0.75, 0.35);
    PlayPattern(drums, g, rng, OpenHat,
                "................"
                "..............x.",
                0.5, 0.35);
    Buffer bass = out.Blank();
    PlayBass(bass, g, Progression, "r.o.r.o.r.o.r.o.", 33, 0.8, 0.6);
    Buffer chords = out.Blank();
    PlayChords(chords, g, Progression, "x...............", 55, {Pad, 0.6, 0.0, 1.0});
    PlayChords(chords, g, Progression, "..x...x...x...x.", 60, {Pluck, 0.5, 0.0, 0.5});
    // Called once both chord layers are in the buffer, so they duck together, and before mixing,
    // so bass and lead keep their level. The kick above hits on each beat, in time with the dips.
    Pump(chords, g, 0.45);
    Buffer lead = out.Blank();
    const std::string_view tune = "E5:2 G5:2 C6:2 G5:2 E5:2 G5:2 A5:2 G5:2 | D5:2 G5:2 B5:2 G5:2 D6:4 B5:4 | "
                                  "C6:2 B5:2 A5:2 E5:2 A5:4 C6:4 | A5:2 G5:2 F5:2 A5:2 G5:6 r:2 | "
                                  "E5:2 G5:2 C6:2 G5:2 E6:4 D6:2 C6:2 | B5:2 D6:2 G6:4 F6:2 E6:2 D6:4 | "
                                  "C6:2 A5:2 F5:2 A5:2 C6:2 D6:2 C6:2 A5:2 | B5:2 C6:2 D6:4 G5:4 r:4";
    PlayMelody(lead, g, tune, {PulseLead, 0.8, -0.1, 0.85, -12});
    PlayMelody(lead, g, tune, {Glockenspiel, 0.25, 0.3, 1.0, 0});
    Echo(lead, 3.0 * g.StepSeconds(), 0.3, 0.25, true);

    Mixer mixer(out);
    mixer.Add(drums, 0.6f, 0.06f);
    mixer.Add(bass, 0.38f, 0.0f);
    mixer.Add(chords, 0.45f, 0.3f);
    mixer.Add(lead, 0.75f, 0.25f);
    mixer.Finish({0.9, 0.75, 0.45}, 0.7f);
}

void MenuMusic(Buffer& out, Rng& rng) {
    const Groove& g = MenuGroove;
    static constexpr std::array<std::string_view, 4> Progression{"G", "Em", "C", "D"};
    Buffer drums = out.Blank();
    PlayPattern(drums, g, rng, Kick, "x.......o.......", 0.5, 0.0);
    PlayPattern(drums, g, rng, Snap, "....x.......x...", 0.4, -0.2);
    PlayPattern(drums, g, rng, Shaker, "oxoxoxoxoxoxoxox", 0.3, 0.3);
    Buffer bass = out.Blank();
    PlayBass(bass, g, Progression, "r.......r...f...", 33, 0.65, 0.1);
    Buffer harp = out.Blank();
    // The arpeggio pattern has eight characters, half the length of the drum patterns around it.
    PlayArpeggio(harp, g, Progression, "01231210", 55, {Pluck, 0.45, 0.0, 1.0});
    Buffer pad = out.Blank();
    PlayChords(pad, g, Progression, "x...............", 60, {Pad, 0.25, 0.0, 1.0});
    Buffer bells = out.Blank();
    PlayMelody(bells, g,
               "B5:2 D6:2 G6:4 D6:2 B5:2 G5:4 | B5:2 E6:2 G6:4 F#6:2 E6:2 B5:4 | "
               "C6:2 E6:2 G6:4 E6:2 C6:2 A5:4 | A5:2 D6:2 F#6:4 E6:2 D6:2 A5:4",
               {Glockenspiel, 0.7, 0.15, 1.0});
    // A delay of four steps is a whole beat, so the repeats land on the beat pattern of the melody
    // rather than between it.
    Echo(bells, 4.0 * g.StepSeconds(), 0.3, 0.25, true);

    Mixer mixer(out);
    mixer.Add(drums, 0.5f, 0.1f);
    mixer.Add(bass, 0.4f, 0.05f);
    mixer.Add(harp, 0.5f, 0.3f);
    mixer.Add(pad, 0.25f, 0.5f);
    mixer.Add(bells, 0.6f, 0.4f);
    mixer.Finish({1.1, 0.82, 0.35}, 0.8f);
}

void PartyMusic(Buffer& out, Rng& rng) {
    const Groove& g = PartyGroove;
    static constexpr std::array<std::string_view, 8> Progression{"D", "G", "A", "D", "Bm", "G", "A7", "D"};
    Buffer drums = out.Blank();
    PlayPattern(drums, g, rng, Kick, "X.......x.......", 0.75, 0.0);
    PlayPattern(drums, g, rng, Clap, "....x.......x...", 0.55, 0.0);
    PlayPattern(drums, g, rng, Tambourine, "..x...x...x...x.", 0.45, 0.35);
    PlayPattern(drums, g, rng, Shaker, "o.o.o.o.o.o.o.o.", 0.3, -0.35);
    Buffer bass = out.Blank();
    PlayBass(bass, g, Progression, "r.......f.......", 33, 0.85, 0.35);
    Buffer chords = out.Blank();
    PlayChords(chords, g, Progression, "....x.......x...", 57, {ToyPiano, 0.55, 0.0, 0.4});
    // The plucks fall on steps 2 and 10, two steps ahead of the toy piano's 4 and 12, so the
    // chords answer each other.
    PlayChords(chords, g, Progression, "..x.......x.....", 62, {Pluck, 0.35, 0.0, 0.4});
    Buffer lead = out.Blank();
    // Eight bars for the eight chords; the rests written as r count towards the 16 steps, as in
    // the fourth and last bars.
    const std::string_view tune = "F#5:2 A5:2 F#5:2 A5:2 D6:4 A5:4 | B5:2 D6:2 B5:2 G5:2 B5:4 D6:4 | "
                                  "C#6:2 E6:2 C#6:2 A5:2 E5:4 A5:4 | F#5:2 E5:2 D5:2 E5:2 F#5:4 r:4 | "
                                  "D6:2 C#6:2 B5:2 F#5:2 B5:4 D6:4 | D6:2 B5:2 G5:2 B5:2 D6:2 E6:2 D6:4 | "
                                  "C#6:2 E6:2 G6:2 E6:2 C#6:2 A5:2 G5:4 | F#5:2 A5:2 D6:4 D5:4 r:4";
    PlayMelody(lead, g, tune, {ToyPiano, 0.75, -0.15, 0.6, 0});
    PlayMelody(lead, g, tune, {Marimba, 0.45, 0.2, 1.0, -12});
    // Half a beat, shorter than in the other loops, with lower feedback too, so the repeats die
    // away quickly behind the busy tune.
    Echo(lead, 2.0 * g.StepSeconds(), 0.2, 0.15, true);

    Mixer mixer(out);
    mixer.Add(drums, 0.55f, 0.08f);
    mixer.Add(bass, 0.42f, 0.0f);
    mixer.Add(chords, 0.45f, 0.25f);
    mixer.Add(lead, 0.75f, 0.25f);
    mixer.Finish({0.8, 0.72, 0.4}, 0.7f);
}

} // namespace sounds
