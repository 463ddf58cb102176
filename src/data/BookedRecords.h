// The run-record counters that game code books, that is adds to or sets, each with who
// books it: the run's statistics recorder and ability state, and the coin actions of the
// run and the hub. A mission may watch only these; code that books a new one lists it here.
#pragma once

#include "frame/types/RecordDataType.h"

#include <algorithm>
#include <array>

struct BookedRecord {
    RecordDataType Type;
    // For a list, the one entry nothing books; -1 when every entry is booked.
    int UnbookedEntry = -1;
};

class BookedRecords {
public:
    // Left out: NotUsed, and the drop-water deaths and special items collected
    // (GlobalDropWaterNum, GlobalCollectItemNum and their current-run twins), whose
    // recorder operations nothing calls.
    static constexpr std::array<BookedRecord, 46> List = {{
        // The recorder's play-time accounting, called by the leader every frame of play.
        {RecordDataType::GlobalRunTime},
        {RecordDataType::CurRunTime},
        {RecordDataType::GlobalThemeRunTimeList},
        {RecordDataType::CurThemeRunTimeList},
        {RecordDataType::GlobalCharacterRunTimeList},
        {RecordDataType::CurCharacterRunTimeList},
        {RecordDataType::CurCharacterListTimeList},
        {RecordDataType::CurCharacterListMostTimeList},
        // The recorder's distance accounting, called by the leader every frame.
        {RecordDataType::GlobalDistance},
        {RecordDataType::CurDistance},
        {RecordDataType::SingleMostDistance},
        {RecordDataType::CurBreakRecord},
        {RecordDataType::GlobalThemeRunDistanceList},
        {RecordDataType::CurThemeRunDistanceList},
        {RecordDataType::GlobalCharacterRunDistanceList},
        {RecordDataType::CurCharacterRunDistanceList},
        {RecordDataType::CurCharacterListDistanceList},
        {RecordDataType::CurCharacterListMostDistanceList},
        // Coins: the recorder for coins picked up, the coin buff, mission rewards and the
        // score's doubling; the run flow for a paid relive, box and share rewards; the run
        // and the hub for a paid mission change; the hub's purchases, bets, gifts, shares
        // and vending-machine stores.
        {RecordDataType::GlobalCoinNum},
        {RecordDataType::CurCoinNum},
        // The recorder, from the run flow: a relive taken.
        {RecordDataType::GlobalReliveNum},
        // The recorder, from the queue: emptied by a death, or by its last member saved at
        // a theme change.
        {RecordDataType::GlobalDeadTime},
        {RecordDataType::GlobalUseRockNum},
        {RecordDataType::CurUseRockNum},
        // The recorder, from a character element joining the queue: a not-found character
        // caught, and any character joining (by type).
        {RecordDataType::GlobalSaveCharacterNum},
        {RecordDataType::CurSaveCharacterNum},
        {RecordDataType::GlobalUseCharacterNum},
        {RecordDataType::CurUseCharacterNum},
        {RecordDataType::GlobalUseCharacterNumList},
        {RecordDataType::CurUseCharacterNumList},
        // The recorder, from the buff manager: the head's ability released (by buff type).
        {RecordDataType::GlobalCastSkillNum},
        {RecordDataType::CurCastSkillNum},
        {RecordDataType::GlobalCastSkillNumList},
        {RecordDataType::CurCastSkillNumList},
        // The recorder, from meat and special items eaten; the run's ability state fills the
        // current count for a joining ready character and clears it when the ability ends.
        {RecordDataType::GlobalCollectSkillElement},
        {RecordDataType::CurCollectSkillElement},
        // The recorder, from the input: the shooting ability fired.
        {RecordDataType::GlobalCastItemNum},
        {RecordDataType::CurCastItemNum},
        // The recorder, from a bullet hitting a not-found character.
        {RecordDataType::GlobalClickNewCharacterNum},
        {RecordDataType::CurClickNewCharacterNum},
        // The recorder, by obstacle kind: a character killed (from the character element;
        // entry 5 is no obstacle's), hit (the same) and passed (from the obstacle AIs).
        {RecordDataType::GlobalColliderObjectDeadNumList, 5},
        {RecordDataType::CurColliderObjectDeadNumList, 5},
        {RecordDataType::GlobalColliderObjectNumList},
        {RecordDataType::CurColliderObjectNumList},
        {RecordDataType::GlobalCrossObjectNumList},
        {RecordDataType::CurCrossObjectNumList},
    }};

    // Whether something books the value read at `offset` of a counter: for a list, the
    // entry at `offset`, or below 0 its sum, largest or smallest entry; an integer counter
    // ignores `offset`.
    static constexpr bool IsBooked(RecordDataType type, int offset) {
        const auto* counter = std::find_if(
            List.begin(), List.end(), [type](const BookedRecord& booked) { return booked.Type == type; });
        return counter != List.end() && (offset < 0 || offset != counter->UnbookedEntry);
    }
};
