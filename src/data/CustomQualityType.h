// The graphics quality setting; the settings record holds it and every start begins at
// low quality. Read by the quality switches of the hub and of the run screens.
#pragma once

enum class CustomQualityType {
    LowQuality,
    HighQuality,
};
