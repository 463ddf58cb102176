// The state of the run flow (prepare, play, theme change, pause, relive offer, score)
// and the run's flags that the flow, the queue and the screens agree on.
#pragma once

#include "run/state/RunState.h"

enum class RunGameStateType {
    Prepare,
    Play,
    ThemeChange,
    SharePause,
    Pause,
    ReliveAnswer,
    BeforeScore,
    Score
};

class RunGameState final : public RunState {
public:
    RunGameState() { Init(); }
    void Init() override;
    void Reset() override { Init(); }

    void Prepare() { State = RunGameStateType::Prepare; }
    void Play() { State = RunGameStateType::Play; }
    void Pause() { State = RunGameStateType::Pause; }
    void ReliveAnswer() { State = RunGameStateType::ReliveAnswer; }
    void BeforeScore() { State = RunGameStateType::BeforeScore; }
    void Score() { State = RunGameStateType::Score; }

    int AllCharacterDeadTime = 0;
    bool GameOver = false;
    bool TwiceScore = false;
    bool CanRecord = false;
    bool IsRecord = false;
    bool HasRecordCache = false;
    bool IsShowRecordCache = false;
    bool WatchMustReliveAd = true;
    int LastNewCharacterId = -1;
    RunGameStateType State = RunGameStateType::Prepare;
};
