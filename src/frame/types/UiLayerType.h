// The twenty screen layers, by value; 4 is a value nothing uses.
#pragma once

enum class UiLayerType {
    AppLoadingLayer,
    LoadingLayer,
    MainLayer,
    SettingLayer,
    PopularityLayer = 5,
    MissionLayer,
    GameLayer,
    PauseLayer,
    ReliveLayer,
    ScoreLayer,
    PopBgLayer,
    DoubleupLayer,
    OpenBoxLayer,
    SharePauseLayer,
    FirstScoreLayer,
    FreeReliveLayer,
    StartShowMissionLayer,
    GameBaseLayer,
    VendingMachineLayer,
    UiLayerTypeCount,
};
