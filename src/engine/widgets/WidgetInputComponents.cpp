/*
 * Adds the widgets that take input or arrange others to the component registry. The drawing
 * widgets have their own function and neither calls the other, so a program that needs both sets
 * must call both.
 */
#include "engine/widgets/WidgetInputComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiCamera.h"

namespace engine {

void RegisterWidgetInputComponents() {
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<UiCamera>("UiCamera");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<ScrollView>("ScrollView");
    ComponentRegistry::Register<CenterOnChild>("CenterOnChild");
    ComponentRegistry::Register<Grid>("Grid");
}

} // namespace engine
