// Methods that screen animations call by name at their ends: the splash's end (which
// lets the hub start loading, and is remembered for a hub that starts listening later),
// the end of the party score, and the end of a layer's hide animation.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/types/UiLayerType.h"

class UIEventController final : public engine::Behaviour {
public:
    void FinishShowFirstLoading();
    void FinishShowPartyScore();
    void HideLayerObj(UiLayerType layerType);
};
