// The pieces the screens and their widgets are built from: an object switched on or off,
// the dynamic label a label part carries, and a value shown in its first slot. Used by
// the screens of the run and the button widgets.
#pragma once

#include "engine/core/Handle.h"
#include "frame/types/UiStaticLabelTextType.h"

#include <string_view>

namespace engine {
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

namespace buttonparts {

// Activates or deactivates the object; nothing when it is gone.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
// The AutoCreateDynamicLabel of the part at `path`, bound as required, its wrapper made.
engine::Handle<AutoCreateDynamicLabel> DynamicLabel(const engine::PartScope& parts, std::string_view path);
// Stores the value in slot 0 of the label and rebuilds its text; nothing when it is gone.
void ShowValue(const engine::Handle<AutoCreateDynamicLabel>& label, int value);
void ShowValue(const engine::Handle<AutoCreateDynamicLabel>& label, UiStaticLabelTextType value);

} // namespace buttonparts
