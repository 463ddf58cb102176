// The visible animal of one character type, built from primitives in the colours, ears,
// tail and marks of its look: round body, big head with snout and eyes, ears, horns or
// antlers, then what makes its outline from behind and from the side (neck, hump, wool,
// shell, spikes, wings, trunk, pincers...), a tail and four legs. The model writer puts it
// under the body; the shared animator moves the parts named here.
#pragma once

#include "models/Node.h"

namespace models {

// Uniform scale of the view: the round body is this wide in model units.
inline constexpr double ViewScale = 0.66;
// The same in the hub, where the animals sit closer together.
inline constexpr double HubViewScale = 0.58;
// Height of the body's centre above the ground, in model units.
inline constexpr double ViewHeight = 0.42;

// The view object (body child 0): the body's own renderer, then its marks, the head, the
// tail and the legs "legFL", "legFR", "legBL", "legBR".
json BuildAnimalView(int typeId);
// The hub's lighter animal, sitting: the same colours, head, marks and tail as the run's on a
// round body without legs or belly, so that a hub of 130 animals stays cheap to draw.
json BuildHubAnimalView(int typeId);

} // namespace models
