// The kinds of audio clips; their names (GlobalStringConst::AudioTypeStr) are the clip
// ids that callers play.
#pragma once

enum class AudioType {
    UIMain,
    GameMain,
    GameStop,
    GameOver,
    Environment,
    CharacterStart,
    CharacterRun,
    CharacterDrop,
    CharacterHitStone,
    CharacterVoice,
    GameEdu,
    UIButton,
    GameCandy,
    AudioTypeCount,
};
