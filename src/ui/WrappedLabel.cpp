/*
 * Finds the Label beside a component and throws std::logic_error with the component's type and
 * object name when there is none.
 */
#include "ui/WrappedLabel.h"

#include "engine/core/GameObject.h"

#include <stdexcept>
#include <string>

engine::Label& WrappedLabel(const engine::Component& component) {
    engine::Label* label = component.GetGameObject()->GetComponent<engine::Label>();
    if (!label) {
        throw std::logic_error(std::string(component.TypeName()) + " on '" +
                               component.GetGameObject()->Name() + "' finds no Label on its object");
    }
    return *label;
}
