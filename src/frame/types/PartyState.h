// The stage of the party mini game on its island. The hub's state holder keeps it; the
// hub camera places its party view by it.
#pragma once

enum class PartyState {
    Closed = 0,
    Preview = 1,
    Prepare = 2,
    Guess = 3,
    Run = 4,
    Score = 5,
    Result = 6,
};
