// Where a party contestant stands: at the preview line-up, on the race track or on the
// result podium.
#pragma once

enum class PartyCharacterStateType {
    PartyPreview = 0,
    PartyRun = 1,
    PartyResult = 2,
};
