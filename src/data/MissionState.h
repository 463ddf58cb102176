// Where a mission stands: never shown (or put back), counting in an active slot, goals
// reached and waiting for the run end, or paid and never offered again. Held by each
// mission of the mission record; the mission screens read it.
#pragma once

enum class MissionState {
    UnShow,
    Listening,
    Score,
    Finish,
};
