/*
 * Passes the end of a layer's hiding on to the screen manager, with the layer type Load took from
 * the content; until Load has run, the type is still UiLayerTypeCount.
 */
#include "ui/LayerEventController.h"

#include "engine/assets/FieldReader.h"
#include "ui/UiLayerConfig.h"
#include "ui/UiManager.h"

void LayerEventController::Load(const engine::FieldReader& fields) {
    LayerType = static_cast<UiLayerType>(fields.GetEnum("LayerType", UiLayerTypeNames));
}

void LayerEventController::HideLayerObj() {
    UiManager::Instance()->RaiseHideLayerObj(LayerType);
}
