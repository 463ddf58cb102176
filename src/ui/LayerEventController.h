// The end of one layer's hide animation, bound by name in its content: tells the screen
// manager's OnHideLayerObj which layer finished hiding.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/types/UiLayerType.h"

namespace engine {
class FieldReader;
}

class LayerEventController final : public engine::Behaviour {
public:
    // "LayerType": the layer's type, by name or value.
    void Load(const engine::FieldReader& fields);
    void HideLayerObj();

    UiLayerType LayerType = UiLayerType::UiLayerTypeCount;
};
