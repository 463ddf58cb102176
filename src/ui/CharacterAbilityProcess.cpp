/*
 * Feeds an ability bar from values passed on each call: the label is rebuilt only when the seconds
 * change, while the fill slides towards its target through SlidingFill.
 */
#include "ui/CharacterAbilityProcess.h"

#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

CharacterAbilityProcess::CharacterAbilityProcess(const engine::PartScope& bar)
    : m_process(bar.Require<engine::Sprite>("")),
      m_processDynamicLabel(buttonparts::DynamicLabel(bar, "ProgressLabel")) {
    if (engine::Sprite* process = m_process.Get()) {
        process->SetFillAmount(0.0f);
    }
}

// A top level of 0 or less counts as full.
void CharacterAbilityProcess::Update(float curKeepTime, int curLevel, int maxLevel) {
    // The initial -1 differs from a time of 0 or more, so the first such call writes the label.
    if (curKeepTime != m_shownKeepTime) {
        m_shownKeepTime = curKeepTime;
        if (AutoCreateDynamicLabel* label = m_processDynamicLabel.Get()) {
            label->AutoCreateUiLabel().UpdateDynamicLabel(0, curKeepTime);
            label->AutoCreateUiLabel().Update();
        }
    }
    // Cast before dividing: level 3 of 12 gives 0.25, where whole numbers would give 0.
    m_fill.Target = maxLevel > 0 ? static_cast<float>(curLevel) / static_cast<float>(maxLevel) : 1.0f;
    if (!m_fill.Step()) {
        return;
    }
    if (engine::Sprite* process = m_process.Get()) {
        process->SetFillAmount(m_fill.Current);
    }
}
