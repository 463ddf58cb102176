// Registers the input half of the UI toolkit with the component registry, so that
// scene and layout files can name them: BoxCollider2D, UiCamera, Button, ScrollView,
// CenterOnChild and Grid. The game calls it at boot, tests in their fixtures.
#pragma once

namespace engine {

void RegisterWidgetInputComponents();

} // namespace engine
