// The screen-recording switch of the run display: the button ("RecordButton") on its
// background ("RecordButtonBg") while not recording; while recording, the recording tip of
// the language instead ("RecordTipCn" for simplified Chinese, "RecordTipEn" for the others). The game layer
// shows the panel while a run that may be recorded plays.
#pragma once

#include "engine/core/Handle.h"
#include "ui/UguiPanel.h"

class GameRecordPanel final : public UguiPanel {
public:
    void BindParts(const engine::PartScope& parts) override;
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
