/*
 * Picks a message index from the state of the run and writes its text into the label only when the
 * index changes. ChooseMessage is given the current index and hands it back when nothing new is
 * due, so a message stays until another replaces it. Show prepares the font and texts of the
 * language.
 */
#include "ui/GameMessagePanel.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/RunScreenView.h"

namespace {

bool TutorialFinished() {
    return DataManager::Instance()->GetGameData()->HasFinishTutorial;
}

} // namespace

int GameMessagePanel::ChooseMessage(const RunScreenView& run, bool tutorialFinished, int current) {
    if (tutorialFinished) {
        // Once given, the cheer stays even if the queue drops below five again, since the current
        // index is returned.
        return run.ListCharacterNum >= CheerQueueLength ? 11 : current;
    }
    const int d = run.CurRunDistance;
    // The bands are tested in rising order, so each needs only its upper end: a distance of 30
    // fails the first test and gives 10.
    if (d <= 19) {
        return 0;
    }
    if (d <= 34) {
        return 10;
    }
    if (d <= 49) {
        return 9;
    }
    if (d <= 59) {
        return 3;
    }
    // From 60 to 85 this branch is closed, so a run there keeps message 3 from the band before
    // unless an ability of kind 0 is ready.
    if (d >= ShootDistance && run.AbilityKind == 1) {
        if (run.AbilityReady) {
            return 2;
        }
        return run.HasCharacterDazzy ? 5 : 4;
    }
    if (run.AbilityKind == 0 && run.AbilityReady) {
        return 1;
    }
    return current;
}

void GameMessagePanel::BindParts(const engine::PartScope& parts) {
    m_label = parts.Require<engine::Label>("MessageBubble/MessageText");
}

void GameMessagePanel::Init() {
    UguiPanel::Init();
    m_showLanguageType = LanguageType::English;
    m_curMessageIndex = -1;
    m_messagesPrepared = false;
}

void GameMessagePanel::OnUpdate() {
    if (!m_show) {
        return;
    }
    if (const int index = ChooseMessage(RunScreenView::Current(), TutorialFinished(), m_curMessageIndex);
        index != m_curMessageIndex) {
        ShowMessage(index);
    }
}

void GameMessagePanel::Show() {
    UguiPanel::Show();
    const LocalizationManager& localization = *LocalizationManager::Instance();
    const auto language = static_cast<LanguageType>(localization.GetLanguageType());
    // Init assumes English but leaves the messages unprepared, so a first show in English skips
    // the font and still prepares the texts.
    if (language == m_showLanguageType && m_messagesPrepared) {
        return;
    }
    engine::Label* label = m_label.Get();
    // The font goes in before PrepareTexts, so that the texts are prepared in the font they will
    // be drawn with.
    if (label != nullptr && language != m_showLanguageType) {
        label->SetFont(localization.Config.FontFor(language));
    }
    m_showLanguageType = language;
    // The messages of the language, glyphs and room, are made ready before the run needs one.
    if (label != nullptr) {
        label->PrepareTexts(localization.CurTextBank().TutorialMessages());
    }
    m_messagesPrepared = true;
}

void GameMessagePanel::ShowMessage(int index) {
    // The index here is never -1, because ChooseMessage returns -1 only when it is already the
    // current one.
    m_curMessageIndex = index;
    if (engine::Label* label = m_label.Get()) {
        label->SetText(LocalizationManager::Instance()->CurTextBank().GetTutorialMessage(index));
    }
}
