// The screen-recording switch of the run display (child 1 of the game layer): the button
// (child 1) on its background (child 0) while not recording; while recording, the
// recording tip of the language instead (child 2 for simplified Chinese, child 3 for the
// others). The game layer shows the panel while a run that may be recorded plays.
#pragma once

#include "engine/core/Handle.h"
#include "ui/UguiPanel.h"

class GameRecordPanel final : public UguiPanel {
public:
    // Not recording: button and background shown, both tips hidden.
    void Init() override;
    // Redraws when the run starts or stops recording.
    void OnUpdate() override;

    bool IsRecord() const { return m_isRecord; }

private:
    void Draw();

    engine::Handle<engine::GameObject> m_buttonObj;
    engine::Handle<engine::GameObject> m_buttonBgObj;
    engine::Handle<engine::GameObject> m_tipObjCn;
    engine::Handle<engine::GameObject> m_tipObjEn;
    bool m_isRecord = false;
};
