/*
 * Plays written parts into a buffer: each function parses its notation, works out the pitches and
 * hands an instrument or drum one note at a time. Start times and lengths both come from
 * Groove::StepTime, so the parts swing together. Chord, arpeggio and bass lines restart with each
 * bar, while a drum pattern runs on through the song. Mixer gathers finished parts in a dry mix
 * and a reverb send, which Finish joins.
 */
#include "Song.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace sounds {
namespace {

std::string_view ChordOfBar(Chords chords, int bar) {
    if (chords.empty()) {
        throw std::invalid_argument("a part over chords needs at least one chord");
    }
    // A chord list shorter than the song repeats: with four chords, bar 5 (counted from 0) gets
    // the second.
    return chords[static_cast<std::size_t>(bar) % chords.size()];
}

// On the beat a little louder than off it.
double Accent(int step) {
    return step % 4 == 0 ? 1.0 : step % 2 == 0 ? 0.9 : 0.82;
}

} // namespace

void PlayMelody(Buffer& buffer, const Groove& groove, std::string_view melody, const Style& style) {
    for (const SequencedNote& note : Melody(melody)) {
        const double start = groove.StepTime(note.Step);
        // The end is looked up as a swung time too, so a note reaches exactly to the start of the
        // next one before Gate shortens it.
        const double end = groove.StepTime(note.Step + note.Steps);
        style.Instrument(buffer, {start, (end - start) * style.Gate,
                                  static_cast<double>(note.Pitch + style.Transpose),
                                  style.Velocity * Accent(note.Step), style.Pan});
    }
}

void PlayChords(Buffer& buffer, const Groove& groove, Chords chords, std::string_view rhythm, int lowest,
                const Style& style) {
    const std::vector<double> hits = Hits(rhythm);
    for (int bar = 0; bar < groove.Bars; ++bar) {
        const std::vector<int> notes = Chord(ChordOfBar(chords, bar), lowest);
        for (std::size_t step = 0; step < hits.size(); ++step) {
            if (hits[step] == 0.0) {
                continue;
            }
            // Held until the next hit or the bar's end.
            std::size_t next = step + 1;
            while (next < hits.size() && hits[next] == 0.0) {
                ++next;
            }
            // Counted from the start of the song, since StepTime knows nothing of bars.
            const double first = bar * Groove::StepsPerBar + static_cast<double>(step);
            const double start = groove.StepTime(first);
            const double length =
                (groove.StepTime(first + static_cast<double>(next - step)) - start) * style.Gate;
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // Spreads the chord around the style's pan: three notes get -0.5, 0 and 0.5. A
                // single note stays in the middle, which also avoids dividing by zero.
                const double spread = notes.size() > 1 ? 0.5 * (2.0 * i / (notes.size() - 1) - 1.0) : 0.0;
                // Dividing by the square root of the note count keeps chords of three and four
                // notes about equally loud.
                style.Instrument(buffer,
                                 {start, length, static_cast<double>(notes[i] + style.Transpose),
                                  style.Velocity * hits[step] / std::sqrt(notes.size()), style.Pan + spread});
            }
        }
    }
}

void PlayArpeggio(Buffer& buffer, const Groove& groove, Chords chords, std::string_view order, int lowest,
                  const Style& style) {
    for (int bar = 0; bar < groove.Bars; ++bar) {
        const std::vector<int> notes = Chord(ChordOfBar(chords, bar), lowest);
        for (std::size_t eighth = 0; eighth < order.size(); ++eighth) {
            if (order[eighth] == '.') {
                continue;
            }
            // Each character must be a digit or '.'. Digits past the chord's last note climb an
            // octave: on a triad, 3 is the first note 12 semitones up and 4 the second.
            const auto index = static_cast<std::size_t>(order[eighth] - '0');
            const int pitch = notes[index % notes.size()] + 12 * static_cast<int>(index / notes.size());
            const double step = bar * Groove::StepsPerBar + 2.0 * static_cast<double>(eighth);
            const double start = groove.StepTime(step);
            const double length = (groove.StepTime(step + 2.0) - start) * style.Gate;
            const double pan = style.Pan + (eighth % 2 == 0 ? -0.25 : 0.25);
            style.Instrument(buffer, {start, length, static_cast<double>(pitch + style.Transpose),
                                      style.Velocity * Accent(static_cast<int>(2 * eighth)), pan});
        }
    }
}

void PlayBass(Buffer& buffer, const Groove& groove, Chords chords, std::string_view line, int lowest,
              double velocity, double bite) {
    for (int bar = 0; bar < groove.Bars; ++bar) {
        const std::string_view chord = ChordOfBar(chords, bar);
        const int root = ChordRoot(chord, lowest);
        for (std::size_t step = 0; step < line.size(); ++step) {
            const char c = line[step];
            if (c == '.') {
                continue;
            }
            // 'o' plays the octave and 'f' the fifth above the root; other characters play the
            // root itself.
            const int pitch = c == 'o' ? root + 12 : c == 'f' ? root + 7 : root;
            // A bass note lasts until the next one in the line or the line's end, and the 0.85
            // below leaves a short gap before it.
            std::size_t next = step + 1;
            while (next < line.size() && line[next] == '.') {
                ++next;
            }
            const double first = bar * Groove::StepsPerBar + static_cast<double>(step);
            const double start = groove.StepTime(first);
            const double length = (groove.StepTime(first + static_cast<double>(next - step)) - start) * 0.85;
            Bass(buffer,
                 {start, length, static_cast<double>(pitch), velocity * Accent(static_cast<int>(step)), 0.0},
                 bite);
        }
    }
}

void PlayPattern(Buffer& buffer, const Groove& groove, Rng& rng, Drum drum, std::string_view pattern,
                 double velocity, double pan) {
    const std::vector<double> hits = Hits(pattern);
    for (int step = 0; step < groove.Steps(); ++step) {
        // The pattern wraps by its own length, not by the bar, so 32 steps make a two-bar pattern.
        // It needs at least one step for the remainder to exist.
        const double hit = hits[static_cast<std::size_t>(step) % hits.size()];
        if (hit > 0.0) {
            // Random numbers are drawn on hits alone, so adding a hit changes the ones that
            // follow.
            drum(buffer, groove.StepTime(step), velocity * hit * rng.Range(0.9, 1.0), rng, pan);
        }
    }
}

void Mixer::Add(const Buffer& part, float gain, float send) {
    m_out.Mix(part, gain);
    // The send follows the part's gain: a gain of 0.5 with a send of 0.4 puts 0.2 of the part into
    // the reverb.
    m_send.Mix(part, gain * send);
}

// Call it once, after the last Add: the reverb replaces the send in place, and parts added later
// would miss it.
void Mixer::Finish(const Room& room, float wet) {
    Reverberate(m_send, room);
    m_out.Mix(m_send, wet);
}

} // namespace sounds
