// The name of an island's vending machine ("Snack Stand") on a dynamic label, taken from
// the current text bank and re-stored when the language refreshes. The vending sub-layer
// and the quick vending rows build one each.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

namespace engine {
class PartScope;
}
class AutoCreateDynamicLabel;

class VendingMachineNameLabel final : public LanguageChangeListener {
public:
    // Binds the dynamic label of the place itself.
    explicit VendingMachineNameLabel(const engine::PartScope& label);

    // Re-texts the label when `showTheme` is another island than the one shown.
    void Update(int showTheme);

private:
    void OnLanguageChange() override;
    void StoreName();

    engine::Handle<AutoCreateDynamicLabel> m_label;
    int m_showTheme = -1;
};
