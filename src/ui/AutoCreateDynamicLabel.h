// A scene component on a label object that wraps the object's toolkit label in a dynamic
// label of its configuration. Screens take the wrapper through AutoCreateUiLabel while they
// are built; when the component starts it registers the wrapper for language refreshes.
#pragma once

#include "engine/core/Behaviour.h"
#include "ui/UiDynamicLabel.h"
#include "ui/UiDynamicLabelConfig.h"

#include <memory>

namespace engine {
class FieldReader;
}

class AutoCreateDynamicLabel final : public engine::Behaviour {
public:
    // "Config": {"StaticLabelTextKeyArray", "DynamicLabelTextTypeArray", "CacheLength"}.
    void Load(const engine::FieldReader& fields);

    // The wrapper, made on first use from the object's label (which it must have).
    UiDynamicLabel& AutoCreateUiLabel();

    void Start() override;

    UiDynamicLabelConfig Config;

private:
    std::unique_ptr<UiDynamicLabel> m_autoCreateUiLabel;
};
