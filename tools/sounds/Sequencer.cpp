/*
 * Turns the text notation of the songs into numbers: pitches, steps and loudness. Note names and
 * chord symbols share one parser for the letter and accidental, which yields a pitch class from 0
 * to 11; the callers then place it in an octave. Text that does not parse throws
 * std::invalid_argument in most places, so a typing mistake stops the work instead of changing the
 * tune.
 */
#include "Sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

// The pitch class of a note letter with its accidental; `length` gets the characters read.
int PitchClass(std::string_view name, std::size_t& length) {
    static constexpr int Letters[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("not a note: '" + std::string(name) + "'");
    }
    int pitch = Letters[name[0] - 'A'];
    length = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pitch += name[1] == '#' ? 1 : -1;
        length = 2;
    }
    // Wraps the accidentals at the ends of the octave: Cb is 0 - 1 and becomes 11, B# is 11 + 1
    // and becomes 0.
    return (pitch + 12) % 12;
}

int AtOrAbove(int pitchClass, int lowest) {
    // The remainder of a negative number is negative in C++, hence the second wrap. Pitch class 0
    // above 55: -55 % 12 is -7, plus 12 is 5, giving 60.
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

std::vector<int> Intervals(std::string_view quality, std::string_view symbol) {
    if (quality.empty()) {
        return {0, 4, 7};
    }
    if (quality == "m") {
        return {0, 3, 7};
    }
    if (quality == "7") {
        return {0, 4, 7, 10};
    }
    if (quality == "maj7") {
        return {0, 4, 7, 11};
    }
    if (quality == "m7") {
        return {0, 3, 7, 10};
    }
    if (quality == "sus4") {
        return {0, 5, 7};
    }
    if (quality == "dim") {
        return {0, 3, 6};
    }
    throw std::invalid_argument("not a chord: '" + std::string(symbol) + "'");
}

} // namespace

double Groove::StepTime(double step) const {
    const double beat = std::floor(step / 4.0) * 4.0;
    const double within = step - beat;
    // With a swing of 1/3 the offbeat moves from step 2 to 2.67, and steps 1 and 3 stretch to 1.33
    // and 3.33. Whole beats stay put.
    const double offbeat = 2.0 + 2.0 * Swing;
    const double swung =
        within < 2.0 ? within * offbeat / 2.0 : offbeat + (within - 2.0) * (4.0 - offbeat) / 2.0;
    return (beat + swung) * StepSeconds();
}

int NoteNumber(std::string_view name) {
    std::size_t length = 0;
    const int pitchClass = PitchClass(name, length);
    const std::string octave(name.substr(length));
    if (octave.empty() || octave.find_first_not_of("0123456789") != std::string::npos) {
        throw std::invalid_argument("not a note: '" + std::string(name) + "'");
    }
    // Cb and B# belong to the octave of their letter.
    int number = 12 * (std::stoi(octave) + 1) + pitchClass;
    // The wrapped pitch class lands an octave off here: Cb4 first gives 71 and is lowered to 59,
    // just under C4.
    if (name[0] == 'C' && length == 2 && name[1] == 'b') {
        number -= 12;
    } else if (name[0] == 'B' && length == 2 && name[1] == '#') {
        number += 12;
    }
    return number;
}

std::vector<SequencedNote> Melody(std::string_view text) {
    std::vector<SequencedNote> notes;
    int step = 0;
    int barStart = 0;
    const auto closeBar = [&] {
        if (step - barStart != Groove::StepsPerBar) {
            throw std::invalid_argument("a bar of " + std::to_string(step - barStart) + " steps at step " +
                                        std::to_string(barStart));
        }
        barStart = step;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // For the last token find returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view token = text.substr(at, end - at);
        at = end;
        if (token == "|") {
            closeBar();
            continue;
        }
        const std::size_t colon = token.find(':');
        const std::string_view name = token.substr(0, colon);
        const int steps =
            colon == std::string_view::npos ? 1 : std::stoi(std::string(token.substr(colon + 1)));
        if (steps < 1) {
            throw std::invalid_argument("a note of no length: '" + std::string(token) + "'");
        }
        // A rest adds no note but still moves the step on below.
        if (name != "r") {
            notes.push_back({step, steps, NoteNumber(name)});
        }
        step += steps;
    }
    // Checks a last bar that has no closing "|". An empty melody also gets here and throws, as a
    // bar of 0 steps.
    if (step != barStart || step == 0) {
        closeBar();
    }
    return notes;
}

std::vector<int> Chord(std::string_view symbol, int lowest) {
    std::size_t length = 0;
    const int root = PitchClass(symbol, length);
    std::vector<int> notes;
    for (const int interval : Intervals(symbol.substr(length), symbol)) {
        // Each note is placed on its own, so the result follows the chord's tones, not rising
        // pitch: G7 from 60 gives 67, 71, 62, 65.
        notes.push_back(AtOrAbove((root + interval) % 12, lowest));
    }
    return notes;
}

int ChordRoot(std::string_view symbol, int lowest) {
    std::size_t length = 0;
    return AtOrAbove(PitchClass(symbol, length), lowest);
}

std::vector<double> Hits(std::string_view pattern) {
    std::vector<double> hits;
    for (const char c : pattern) {
        switch (c) {
        case 'X':
            hits.push_back(1.0);
            break;
        case 'x':
            hits.push_back(0.75);
            break;
        case 'o':
            hits.push_back(0.4);
            break;
        case '.':
            // A silent step still takes an entry, so an index into the result is a step number.
            hits.push_back(0.0);
            break;
        case ' ':
            break;
        default:
            throw std::invalid_argument(std::string("not a hit: '") + c + "'");
        }
    }
    return hits;
}

} // namespace sounds
