// The four music loops, each a short tune in a bright major key with bass, chords and
// light percussion, rendered into a circular buffer so it repeats without a seam: the
// hub's relaxed tune, the run's driving one, the menu's light one and the party's bouncy one.
#pragma once

#include "Buffer.h"
#include "Rng.h"
#include "Sequencer.h"

namespace sounds {

inline constexpr Groove HubGroove{92.0, 4, 0.12};
inline constexpr Groove RunGroove{150.0, 8, 0.0};
inline constexpr Groove MenuGroove{112.0, 4, 0.0};
inline constexpr Groove PartyGroove{160.0, 8, 0.3};

void HubMusic(Buffer& out, Rng& rng);
void RunMusic(Buffer& out, Rng& rng);
void MenuMusic(Buffer& out, Rng& rng);
void PartyMusic(Buffer& out, Rng& rng);

} // namespace sounds
