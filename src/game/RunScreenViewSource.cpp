/*
 * Copies the current run's state into the view field by field, with enumerations crossing as
 * integers or booleans. The run's Game, Record, Ability, Character and Theme must exist before the
 * call; only the scene's MainManager may be absent.
 */
#include "game/RunScreenViewSource.h"

#include "frame/observers/SingletonLookup.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "ui/RunScreenView.h"

void FillRunScreenView(RunScreenView& view) {
    const RunStateManager& run = RunStateManager::Current();
    const RunGameState& game = *run.Game;
    view.IsPlay = game.State == RunGameStateType::Play;
    view.CanRecord = game.CanRecord;
    view.IsRecord = game.IsRecord;
    view.LastNewCharacterId = game.LastNewCharacterId;
    view.CurRunDistance = run.Record->GetCurRunDistance();
    view.BuffStateRate = run.Record->BuffStateRate;
    view.AbilityKind = static_cast<int>(run.Ability->AbilityType);
    // Ready and Keep exclude each other; in any other collect state both flags are false.
    view.AbilityReady = run.Ability->CurAbilityCollectState == AbilityCollectState::Ready;
    view.AbilityKeep = run.Ability->CurAbilityCollectState == AbilityCollectState::Keep;
    view.HeadCharacterId = run.Character->GetCharacterId(0);
    view.ListCharacterNum = run.Character->GetCharacterListNum();
    view.HasCharacterDazzy = run.Character->HasCharacterDazzy();
    view.CurThemeType = static_cast<int>(run.Theme->CurThemeType);
    view.TwiceScore = game.TwiceScore;
    view.WatchMustReliveAd = game.WatchMustReliveAd;
    view.HasRecordCache = game.HasRecordCache;
    // A pointer, not a copy: the view sees later changes of the list and must not outlive it.
    view.SaveCharacterList = &run.Character->GetCharacterSaveList();
    // The gauge rides beside the head only during play, when the queue has a leader.
    const MainManager* main = MainManager::Find();
    // When this test fails, HeadScreenPosition is not written and keeps the value the view came
    // with.
    if (view.IsPlay && main && main->Character && main->Character->Controller.Transform.Get()) {
        view.HeadScreenPosition = main->Character->GetHeadCharacterScreenPosition();
    }
}
