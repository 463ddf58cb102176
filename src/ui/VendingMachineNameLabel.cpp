/*
 * Remembers the shown island, so the name is looked up again only when the island or the language
 * changes.
 */
#include "ui/VendingMachineNameLabel.h"

#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

VendingMachineNameLabel::VendingMachineNameLabel(const engine::PartScope& label)
    : m_label(buttonparts::DynamicLabel(label, "")) {}

void VendingMachineNameLabel::Update(int showTheme) {
    if (showTheme == m_showTheme) {
        return;
    }
    m_showTheme = showTheme;
    StoreName();
    // StoreName only hands the name to slot 0; this call rebuilds the label with it.
    if (AutoCreateDynamicLabel* label = m_label.Get()) {
        label->AutoCreateUiLabel().Update();
    }
}

// The screen manager rebuilds every label right after.
void VendingMachineNameLabel::OnLanguageChange() {
    // Still -1 before the first Update, when there is no island to name.
    if (m_showTheme >= 0) {
        StoreName();
    }
}

void VendingMachineNameLabel::StoreName() {
    if (AutoCreateDynamicLabel* label = m_label.Get()) {
        label->AutoCreateUiLabel().UpdateDynamicLabel(
            0, LocalizationManager::Instance()->CurTextBank().GetVendingMachineName(m_showTheme));
    }
}
