/*
 * Helpers for binding label parts, switching objects and writing a label's first slot. They
 * resolve their handle on each call, so a target that is gone makes the call do nothing.
 */
#include "ui/ButtonParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/PartBinder.h"
#include "ui/AutoCreateDynamicLabel.h"

namespace buttonparts {

namespace {

template <class Value>
void ShowSlot0(const engine::Handle<AutoCreateDynamicLabel>& label, Value value) {
    if (AutoCreateDynamicLabel* creator = label.Get()) {
        UiDynamicLabel& text = creator->AutoCreateUiLabel();
        // Storing the value does not rebuild the text; Update does, so it has to come second.
        text.UpdateDynamicLabel(0, value);
        text.Update();
    }
}

} // namespace

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

engine::Handle<AutoCreateDynamicLabel> DynamicLabel(const engine::PartScope& parts, std::string_view path) {
    AutoCreateDynamicLabel* creator = parts.Require<AutoCreateDynamicLabel>(path);
    // When Require gives null, the returned handle is empty and ShowValue ignores it.
    if (creator) {
        creator->AutoCreateUiLabel();
    }
    return creator;
}

void ShowValue(const engine::Handle<AutoCreateDynamicLabel>& label, int value) {
    ShowSlot0(label, value);
}

void ShowValue(const engine::Handle<AutoCreateDynamicLabel>& label, UiStaticLabelTextType value) {
    ShowSlot0(label, value);
}

} // namespace buttonparts
