/*
 * Turns a machine's figures into label texts and a sliding fill. The two bars first store their
 * figures in the label's slots, then call UpdateProcess, which rebuilds the label and moves the
 * fill one step, so they must be updated each frame for the slide to finish.
 */
#include "ui/VendingProgressBars.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

using buttonparts::SetShown;

namespace {

float Share(int part, int whole) {
    // Level 1 of 3 gives 0.33; without the casts the integer division would give 0. A whole of 0
    // gives an empty bar.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

} // namespace

VendingProgressBar::VendingProgressBar(const engine::PartScope& bar)
    : m_processDynamicLabel(buttonparts::DynamicLabel(bar, "ProgressLabel")),
      m_process(bar.Require<engine::Sprite>("")),
      m_speedUpObj(bar.Require<engine::GameObject>("SpeedUpIcon")) {
    SetShown(m_speedUpObj, false);
    if (engine::Sprite* process = m_process.Get()) {
        process->SetFillAmount(0.0f);
    }
}

void VendingProgressBar::UpdateProcess(float target) {
    if (AutoCreateDynamicLabel* label = m_processDynamicLabel.Get()) {
        label->AutoCreateUiLabel().Update();
    }
    m_fill.Target = target;
    // The sprite is touched only when Step reports true.
    if (m_fill.Step()) {
        if (engine::Sprite* process = m_process.Get()) {
            process->SetFillAmount(m_fill.Current);
        }
    }
    if (!m_showSpeedUp) {
        m_showSpeedUp = true;
        SetShown(m_speedUpObj, true);
    }
}

void ThemeOutPutProgress::Update(int curSpeed, int curLevel, int maxLevel) {
    if (AutoCreateDynamicLabel* label = m_processDynamicLabel.Get()) {
        label->AutoCreateUiLabel().UpdateDynamicLabel(0, curSpeed);
    }
    UpdateProcess(Share(curLevel, maxLevel));
}

void ThemeStoreProgress::Update(int maxStore, int curStore) {
    if (AutoCreateDynamicLabel* label = m_processDynamicLabel.Get()) {
        UiDynamicLabel& text = label->AutoCreateUiLabel();
        // Slot 0 is the stored amount, slot 1 the capacity.
        text.UpdateDynamicLabel(0, curStore);
        text.UpdateDynamicLabel(1, maxStore);
    }
    UpdateProcess(Share(curStore, maxStore));
}
