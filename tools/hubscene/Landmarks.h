// The landmarks of one island theme (0 city ... 7 snowfield), built from primitives.
#pragma once

#include "hubscene/HubLayout.h"

namespace hubscene {

json BuildLandmarks(int theme);

} // namespace hubscene
