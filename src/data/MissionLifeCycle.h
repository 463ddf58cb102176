// How long a mission may take: within one run (its count restarts at every run end) or
// over any number of runs. Configured per mission in the mission record's asset.
#pragma once

enum class MissionLifeCycle {
    QuickGame,
    WholeTime,
};
