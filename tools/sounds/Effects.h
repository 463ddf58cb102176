// Effects over a whole buffer: a small room reverb, an echo and plain filtering. Over a
// circular buffer they wrap round, so a loop's echoes and reverb tail ring on into its
// start. Songs, textures and one-shots apply them to their parts.
#pragma once

#include "Buffer.h"
#include "Filter.h"

namespace sounds {

struct Room {
    double Size = 1.0;     // scales the reflections' delays
    double Feedback = 0.8; // how long the tail rings (below 1)
    double Damping = 0.35; // how quickly the highs die in it (0 to 1)
};

// Replaces the sound by its reverberation alone (mix it back in as a send).
void Reverberate(Buffer& sound, const Room& room);

// Repeats the sound every `seconds`, each repeat `feedback` times the last and a little
// duller, added at `wet`. Ping-pong repeats alternate sides.
void Echo(Buffer& sound, double seconds, double feedback, double wet, bool pingPong);

void Filter(Buffer& sound, Pass pass, double frequency, double q = 0.7071);

} // namespace sounds
