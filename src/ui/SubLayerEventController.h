// The end of a hub sub-screen's hide animation, bound by name in its content: raises the
// screen manager's OnPartyHideObj, which the party panel hears.
#pragma once

#include "engine/core/Behaviour.h"

class SubLayerEventController final : public engine::Behaviour {
public:
    void HideLayerObj();
};
