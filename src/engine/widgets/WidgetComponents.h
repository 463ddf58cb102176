// Registers the drawing widgets by the names scene and prefab files give them: "UiRoot",
// "Panel", "Sprite", "Label" and "RawImage". The game calls it once at boot.
#pragma once

namespace engine {

void RegisterWidgetComponents();

} // namespace engine
