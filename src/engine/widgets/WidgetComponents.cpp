/*
 * Binds each name to its class through a template argument, so the strings stand apart from the
 * C++ names and must stay as the files spell them.
 */
#include "engine/widgets/WidgetComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"

namespace engine {

void RegisterWidgetComponents() {
    ComponentRegistry::Register<UiRoot>("UiRoot");
    ComponentRegistry::Register<Panel>("Panel");
    ComponentRegistry::Register<Sprite>("Sprite");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<RawImage>("RawImage");
}

} // namespace engine
