// A scene component on a label object that, when it starts, wraps the object's toolkit
// label in a static label of its key and registers it for language refreshes: the fixed
// captions of the screens need no code of their own.
#pragma once

#include "engine/core/Behaviour.h"
#include "ui/UiStaticLabel.h"

#include <memory>
#include <string>

namespace engine {
class FieldReader;
}

class AutoCreateStaticLabel final : public engine::Behaviour {
public:
    // "StaticLabelTextKey": a key of GlobalStringConst::StaticLabelTextDic.
    void Load(const engine::FieldReader& fields);

    void Start() override;

    // Null until the component starts.
    UiStaticLabel* AutoCreateUiLabel() const { return m_autoCreateUiLabel.get(); }

    std::string StaticLabelTextKey;

private:
    std::unique_ptr<UiStaticLabel> m_autoCreateUiLabel;
};
