// The songs' notation: a groove (tempo, bars, swing) that turns steps into seconds,
// melodies written as note names with lengths in steps, chord symbols voiced within an
// octave, and drum patterns as strings of hits. The songs are written in it.
#pragma once

#include <string_view>
#include <vector>

namespace sounds {

// Four beats a bar, each of four steps (sixteenth notes).
struct Groove {
    static constexpr int StepsPerBar = 16;

    double Bpm = 120.0;
    int Bars = 4;
    // How late the second eighth of each beat comes, as a part of an eighth (1/3 is a
    // triplet shuffle); the sixteenths between move with it.
    double Swing = 0.0;

    constexpr double StepSeconds() const { return 15.0 / Bpm; }
    constexpr double BarSeconds() const { return StepSeconds() * StepsPerBar; }
    constexpr double Seconds() const { return BarSeconds() * Bars; }
    constexpr int Steps() const { return StepsPerBar * Bars; }
    // When a step (counted from the song's start, fractions allowed) sounds.
    double StepTime(double step) const;
};

struct SequencedNote {
    int Step = 0;   // from the start of the melody
    int Steps = 1;  // how long it is written
    int Pitch = 60; // MIDI note number
};

// A MIDI note number from a name such as "C4" (60), "F#5" or "Bb3".
int NoteNumber(std::string_view name);

// A melody written as tokens "<note>[:<steps>]" or "r[:<steps>]" (a rest), one step
// when the length is left out, with "|" between bars. A bar that does not fill exactly
// one bar's steps is a mistake in the song and throws std::invalid_argument.
std::vector<SequencedNote> Melody(std::string_view text);

// The notes of a chord such as "C", "Am", "G7", "Fmaj7", "Dm7", "Csus4" or "Bdim", each at
// its lowest pitch not below `lowest`, so that successive chords move smoothly.
std::vector<int> Chord(std::string_view symbol, int lowest);
// The chord's root at its lowest pitch not below `lowest`.
int ChordRoot(std::string_view symbol, int lowest);

// The loudness of each step of a pattern: 'X' accent, 'x' hit, 'o' soft hit, '.' none;
// spaces are ignored.
std::vector<double> Hits(std::string_view pattern);

} // namespace sounds
