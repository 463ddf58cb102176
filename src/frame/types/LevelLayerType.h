// The eleven parallel layers of the course that the level builds ahead of the runner.
// Their names are GlobalStringConst::LevelLayerTypeStr.
#pragma once

enum class LevelLayerType {
    NearbyView,
    BelowWater,
    AboveWater,
    CenterGround,
    LeftGround,
    RightGround,
    Cloud,
    Weather,
    LeftWaterDecorate,
    RightWaterDecorate,
    MixObstacle,
    LevelLayerTypeCount,
};
