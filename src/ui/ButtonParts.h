// The pieces the button widgets are built from: a child of a button object by index, an
// object switched on or off, and the dynamic label a label object carries. Used by the
// settings switches, the level-up, unlock and gift buttons and the left button group.
#pragma once

#include "engine/core/Handle.h"
#include "frame/types/UiStaticLabelTextType.h"

#include <cstddef>
#include <string_view>

namespace engine {
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

namespace buttonparts {

// Child `index` of `parent`; null when the parent is null or has fewer children.
engine::GameObject* ChildOf(const engine::GameObject* parent, std::size_t index);
// Activates or deactivates the object; nothing when it is gone.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
// The object's AutoCreateDynamicLabel with its wrapper made; null when it carries none.
engine::Handle<AutoCreateDynamicLabel> DynamicLabelOn(const engine::GameObject* object);
// The AutoCreateDynamicLabel of the part at `path`, bound as required, its wrapper made.
engine::Handle<AutoCreateDynamicLabel> DynamicLabel(const engine::PartScope& parts, std::string_view path);
// Stores the value in slot 0 of the label and rebuilds its text; nothing when it is gone.
void ShowValue(const engine::Handle<AutoCreateDynamicLabel>& label, int value);
void ShowValue(const engine::Handle<AutoCreateDynamicLabel>& label, UiStaticLabelTextType value);

} // namespace buttonparts
