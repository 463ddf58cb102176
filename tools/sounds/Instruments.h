// The songs' and jingles' pitched instruments. Each plays one note into a buffer: struck
// ones (marimba, bells, chimes, electric and toy piano, pluck) from decaying partials,
// held ones (lead, pad, brass, bass) from filtered waves under an envelope.
#pragma once

#include "Buffer.h"

#include <span>

namespace sounds {

struct Note {
    double Time = 0.0;   // seconds from the start of the buffer
    double Length = 0.2; // seconds held
    double Pitch = 60.0; // MIDI note number; fractions bend it
    double Velocity = 1.0;
    double Pan = 0.0;
};

// One sine partial of a struck sound: its frequency over the note's, its level and the
// time constant of its decay in seconds.
struct Partial {
    double Ratio = 1.0;
    double Level = 1.0;
    double Decay = 0.5;
};

// Partials rung together, rising over `attack` seconds; a `damp` above 0 silences them
// that many seconds after the note's length, otherwise they ring out.
void Struck(Buffer& buffer, const Note& note, std::span<const Partial> partials, double attack, double damp);

void Marimba(Buffer& buffer, const Note& note);
void Glockenspiel(Buffer& buffer, const Note& note);
// Long-ringing metal tubes, slightly beating (wind chimes, unlocks).
void Chime(Buffer& buffer, const Note& note);
void ToyPiano(Buffer& buffer, const Note& note);
// Frequency-modulated tine piano, damped when the note ends.
void ElectricPiano(Buffer& buffer, const Note& note);
// A plucked string (harp, pizzicato).
void Pluck(Buffer& buffer, const Note& note);

// A bright pulse-wave lead with delayed vibrato.
void PulseLead(Buffer& buffer, const Note& note);
// Soft detuned saws for held chords.
void Pad(Buffer& buffer, const Note& note);
// A brassy saw whose filter opens as it is blown.
void Brass(Buffer& buffer, const Note& note);
// A round bass; `bite` from 0 (pure and soft) to 1 (a plucked, growling edge).
void Bass(Buffer& buffer, const Note& note, double bite);

} // namespace sounds
