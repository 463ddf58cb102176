// The toolkit label that a wrapping component finds on its own object; a component
// placed on an object without one is a scene mistake that names the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

engine::Label& WrappedLabel(const engine::Component& component);
