// The name of an island on a dynamic label (slot 0): the island list's heading. Its owner
// calls Update with the island to show; a language change stores the name in the new
// language before the label rebuilds.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

class AutoCreateDynamicLabel;

class ThemeNameLabel final : public LanguageChangeListener {
public:
    explicit ThemeNameLabel(AutoCreateDynamicLabel* label);

    // Writes the name of island `themeId` when it is another island than the one shown.
    void Update(int themeId);

private:
    void OnLanguageChange() override;
    void StoreName();

    engine::Handle<AutoCreateDynamicLabel> m_label;
    int m_showThemeId = -1;
};
