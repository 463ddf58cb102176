// The tutorial's messages on the run display (its text the label "MessageBubble/MessageText"). While shown it
// picks the tutorial message for the distance run and the head's ability, and after the tutorial cheers a
// queue of five or more; the text changes only when the message does.
#pragma once

#include "engine/core/Handle.h"
#include "engine/widgets/Label.h"
#include "frame/types/LanguageType.h"
#include "ui/UguiPanel.h"

struct RunScreenView;

class GameMessagePanel final : public UguiPanel {
public:
    // The tutorial's chase of the character to be found starts at this distance.
    static constexpr int ShootDistance = 86;
    // A queue this long earns the cheer after the tutorial.
    static constexpr int CheerQueueLength = 5;

    // The message of a run at this point, or `current` when none is due.
    static int ChooseMessage(const RunScreenView& run, bool tutorialFinished, int current);

    void BindParts(const engine::PartScope& parts) override;
    void Init() override;
    void OnUpdate() override;
    // Shown, with the font of the language when it changed since the last show and the
    // language's messages made ready in it.
    void Show() override;

    int CurMessageIndex() const { return m_curMessageIndex; }

private:
    void ShowMessage(int index);

    engine::Handle<engine::Label> m_label;
    LanguageType m_showLanguageType = LanguageType::English;
    int m_curMessageIndex = -1;
    bool m_messagesPrepared = false;
};
