// Playing the sequencer's notation into buffers: melodies, chord rhythms, arpeggios, bass
// lines and drum patterns on a groove, and the mixer that sums a song's parts with a
// shared reverb. The music loops and the jingles are written with these.
#pragma once

#include "Buffer.h"
#include "Drums.h"
#include "Effects.h"
#include "Instruments.h"
#include "Rng.h"
#include "Sequencer.h"

#include <span>
#include <string_view>

namespace sounds {

using Voice = void (*)(Buffer& buffer, const Note& note);

struct Style {
    Voice Instrument = nullptr;
    double Velocity = 1.0;
    double Pan = 0.0;
    // How much of its written length a note is held.
    double Gate = 0.9;
    int Transpose = 0;
};

// One chord symbol a bar, repeated when the song is longer than the list.
using Chords = std::span<const std::string_view>;

void PlayMelody(Buffer& buffer, const Groove& groove, std::string_view melody, const Style& style);

// The chord of each bar struck on the hits of `rhythm` (one bar of Hits), its notes from
// `lowest` up, spread a little across the stereo field.
void PlayChords(Buffer& buffer, const Groove& groove, Chords chords, std::string_view rhythm, int lowest,
                const Style& style);

// Each bar's chord broken into eighths: `order` names the chord note of each eighth by
// its index ('0' the lowest; a note past the chord's size climbs an octave), '.' a rest.
void PlayArpeggio(Buffer& buffer, const Groove& groove, Chords chords, std::string_view order, int lowest,
                  const Style& style);

// A bass line over the chords: `line` has a character a step, 'r' the root, 'o' the root
// an octave up, 'f' the fifth, '.' holding on; each note lasts until the next.
void PlayBass(Buffer& buffer, const Groove& groove, Chords chords, std::string_view line, int lowest,
              double velocity, double bite);

// A drum on the hits of `pattern`, repeated over the song, with a touch of human
// unevenness in loudness.
void PlayPattern(Buffer& buffer, const Groove& groove, Rng& rng, Drum drum, std::string_view pattern,
                 double velocity, double pan);

// Sums a song's parts into `out`, each at a level and with a share sent to one reverb.
class Mixer {
public:
    explicit Mixer(Buffer& out) : m_out(out), m_send(out.Blank()) {}

    void Add(const Buffer& part, float gain, float send);
    // Adds the reverb of everything sent.
    void Finish(const Room& room, float wet);

private:
    Buffer& m_out;
    Buffer m_send;
};

} // namespace sounds
