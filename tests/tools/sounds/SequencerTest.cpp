// The songs' notation: note names, chord voicings, melodies that must fill their bars and
// the swing that moves the off-beats but never the beats.
#include "sounds/Sequencer.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace sounds;

// The octave number belongs to the letter, before the accidental is applied: Cb4 is C4 less one,
// 59, and B#3 is B3 plus one, 60, the same pitch as C4.
TEST(SoundNotation, NoteNamesGiveMidiNumbers) {
    const struct {
        std::string Name;
        int Number;
    } cases[] = {{"C4", 60},  {"A4", 69},  {"F#5", 78}, {"Bb3", 58},
                 {"C#6", 85}, {"Cb4", 59}, {"B#3", 60}, {"C0", 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(NoteNumber(c.Name), c.Number) << c.Name;
    }
    // In turn: a letter that is no note, two names without an octave, an octave without a letter,
    // and an unknown accidental.
    for (const std::string bad : {"H4", "C", "C#", "4", "Cx4"}) {
        EXPECT_THROW(NoteNumber(bad), std::invalid_argument) << bad;
    }
}

TEST(SoundNotation, ChordsAreVoicedWithinTheOctaveAboveTheLowestNote) {
    const struct {
        std::string Symbol;
        int Lowest;
        // Listed in chord order (root, third, fifth, seventh), not by pitch, and compared in that
        // order. Bbmaj7 from 53 is Bb 58, D 62, F 53, A 57: each tone is placed on its own between
        // the lowest note and 11 above it.
        std::vector<int> Notes;
    } cases[] = {
        {"C", 60, {60, 64, 67}},          {"Am", 57, {57, 60, 64}},
        {"F", 57, {65, 57, 60}}, // A below the root: an inversion
        {"G7", 55, {55, 59, 62, 65}},     {"Fmaj7", 53, {53, 57, 60, 64}},
        {"Bbmaj7", 53, {58, 62, 53, 57}}, {"Dm7", 60, {62, 65, 69, 60}},
        {"F#m", 60, {66, 69, 61}},        {"Bdim", 59, {59, 62, 65}},
        {"Csus4", 60, {60, 65, 67}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Chord(c.Symbol, c.Lowest), c.Notes) << c.Symbol;
    }
    // The root may equal the lowest note, as A does at 33; the G at 31 lies below it and moves up
    // an octave to 43.
    EXPECT_EQ(ChordRoot("A7", 33), 33);
    EXPECT_EQ(ChordRoot("G", 33), 43);
    EXPECT_THROW(Chord("Caug", 60), std::invalid_argument);
}

// A bar has 16 steps and a note without a length takes one. The rest yields no note but still
// moves the position on, so E5 starts at 8, and the second bar begins at 16.
TEST(SoundNotation, MelodiesPlaceNotesAndRestsByTheirLengths) {
    const std::vector<SequencedNote> notes = Melody("C5:4 r:4 E5:2 G5 G5 C6:4 | D5:16");
    // Fatal, because the loop below indexes the expected lists by the number of notes returned.
    ASSERT_EQ(notes.size(), 6u);
    const std::vector<int> steps{0, 8, 10, 11, 12, 16};
    const std::vector<int> pitches{72, 76, 79, 79, 84, 74};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].Step, steps[i]) << i;
        EXPECT_EQ(notes[i].Pitch, pitches[i]) << i;
    }
    EXPECT_EQ(notes.back().Steps, 16);
}

// In turn: a bar of 8 steps, a second bar of 15, a bar of 17, a zero-length note although the rest
// adds up to 16, and an empty melody.
TEST(SoundNotation, AMelodyBarThatDoesNotFillItsStepsIsRefused) {
    for (const std::string bad : {"C5:4 D5:4", "C5:16 | D5:15", "C5:8 D5:9", "C5:0 D5:16", ""}) {
        EXPECT_THROW(Melody(bad), std::invalid_argument) << '"' << bad << '"';
    }
}

TEST(SoundNotation, SwingDelaysTheOffbeatsAndKeepsTheBeats) {
    // Both grooves share a tempo and a length of one bar and differ only in swing, so the straight
    // step can serve as the unit for both.
    const Groove straight{120.0, 1, 0.0};
    const Groove shuffled{120.0, 1, 1.0 / 3.0};
    const double step = straight.StepSeconds();
    EXPECT_DOUBLE_EQ(straight.StepTime(6.0), 6.0 * step);
    for (const double beat : {0.0, 4.0, 8.0, 12.0}) {
        EXPECT_DOUBLE_EQ(shuffled.StepTime(beat), beat * step);
    }
    // The second eighth of a shuffled beat lands two thirds of the way through it.
    EXPECT_NEAR(shuffled.StepTime(6.0), (4.0 + 8.0 / 3.0) * step, 1e-12);
    // The steps between eighths must keep their order under swing: step 5 may move, but not past
    // step 6.
    EXPECT_LT(shuffled.StepTime(5.0), shuffled.StepTime(6.0));
    // Swing leaves the length alone: one bar of four beats at 120 a minute still takes 2 seconds.
    EXPECT_DOUBLE_EQ(shuffled.Seconds(), 2.0);
}

} // namespace
