// Stored values a player can damage, read through the real records on the shipped
// configuration: each damaged one (out of range, of another kind, a list of other parts or
// length) reads as its key's default with one log line, values at the edge of what the game
// writes are kept, and the game goes on with what was read (the hub's look-ups, the party
// count-down, the next party) without a fault.
#include "data/CharacterData.h"
#include "data/DataTestEngine.h"
#include "data/GameData.h"
#include "data/PartyData.h"
#include "data/RecordData.h"
#include "data/RecordDataIntArrayElement.h"
#include "data/ThemeData.h"
#include "frame/types/ThemeType.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using Stored = std::variant<int, float, std::string>;

// One stored value and what must become of it. For a damaged value Read is the key's default; for
// a kept one it equals Text.
struct DamagedCase {
    const char* Key;
    Stored Text;
    // What the record holds, as its next save writes it.
    Stored Read;
    bool Damaged;
};

// The variant's alternative picks the setter, so a case can store a value of another kind than the
// key normally has.
void Put(engine::PrefStore& store, const char* key, const Stored& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const float* fraction = std::get_if<float>(&value)) {
        store.SetFloat(key, *fraction);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// The expected value picks the getter. The fallbacks INT_MIN and "(absent)" match no expected
// value in the cases, so a key that the save did not write shows up as a failure.
Stored Get(const engine::PrefStore& store, const char* key, const Stored& kind) {
    if (std::holds_alternative<int>(kind)) {
        return store.GetInt(key, INT_MIN);
    }
    return store.GetString(key, "(absent)");
}

// Text is put in quotes, so the string "0" and the number 0 stay different both in the comparison
// and in the trace.
std::string Show(const Stored& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    if (const float* fraction = std::get_if<float>(&value)) {
        return std::to_string(*fraction);
    }
    return '"' + std::get<std::string>(value) + '"';
}

// The records the start-up makes, in its order, with the check it runs once they all exist.
struct Records {
    // Members are initialised in the order they are declared, not in the order written here. The
    // four assets are therefore declared before the records that take their addresses.
    explicit Records(DataTestEngine& data)
        : ThemeConfig(data.Shipped("DataConfig/Theme Data Config")),
          CharacterConfig(data.Shipped("DataConfig/Character Data Config")),
          PartyConfig(data.Shipped("DataConfig/Party Data Config")),
          GameConfig(data.Shipped("DataConfig/Game Data Config")), Themes(&ThemeConfig),
          Characters(&CharacterConfig), Party(&PartyConfig), Game(&GameConfig) {
        // Both checks look ids up in the character record, so they can run only after it has
        // loaded.
        Game.CheckCharacterIds(Characters);
        Party.CheckCharacterIds(Characters);
    }

    DataConfigAsset ThemeConfig;
    DataConfigAsset CharacterConfig;
    DataConfigAsset PartyConfig;
    DataConfigAsset GameConfig;
    ThemeData Themes;
    CharacterData Characters;
    PartyData Party;
    GameData Game;
};

// What the hub and the party island do first with the loaded values.
void UseLoadedValues(Records& records) {
    // Most results are thrown away on purpose: the caller expects no exception, and an id or
    // island out of range would make a look-up fail.
    const GameData& game = records.Game;
    PartyData& party = records.Party;
    records.Characters.GetCharacterRealOrder(game.SelectCharacterId);
    records.Characters.GetCharacterRealOrder(game.StartCharacterId);
    records.Characters.GetCharacterElementData(game.UnhatchCharacterId);
    records.Themes.GetThemeElementData(static_cast<ThemeType>(game.SelectThemeId));
    // −1 is a valid stored value that names no island, so it must not reach the look-up.
    if (game.StartThemeId >= 0) {
        records.Themes.GetThemeElementData(static_cast<ThemeType>(game.StartThemeId));
    }
    for (int order = 0; order < PartyData::ContestantCount; ++order) {
        // −1 marks a place without a character. It is also what all three places hold after a
        // damaged list has been reset.
        if (const int id = party.GetCharacterId(order); id >= 0) {
            records.Characters.GetCharacterElementData(id);
        }
    }
    party.GetPartyLastTime();
    party.GetPartyLastSecond();
    party.GetCurDayPartyNumber();
    party.CanWinCharacter = false;
    EXPECT_GE(party.GetGuessAchieveCoin(), 0);
    // The number is compared with what was loaded, so the check fits kept and reset values alike:
    // 41 must become 42, and a reset 0 must become 1.
    const int before = party.GetPartyNumber();
    party.ChangeToNextParty({20, 21, 30}, false);
    EXPECT_EQ(party.GetPartyNumber(), before + 1);
    party.GetPartyLastTime();
}

TEST(DamagedStoredValue, ReadsAsItsDefaultWithOneLogLineAndTheGameGoesOn) {
    // The edge of the accepted range: this value is kept, while the case one above it reads as 0.
    const std::string latest = "3155378975999999999";
    // Several keys have a case on either side of a limit: PartyWinOrder keeps 2 and resets 3,
    // SelectTheme keeps 7 and resets 8, StartTheme keeps −1 and resets −2. In
    // PartyCharacterIdArray one unknown id resets the whole list, while −1 is accepted as an
    // entry.
    const std::vector<DamagedCase> cases = {
        {"LastPartyTime", "-9223372036854775808", "0", true},
        {"LastPartyTime", "9223372036854775807", "0", true},
        {"LastPartyTime", "3155378976000000000", "0", true},
        {"LastPartyTime", "-1", "0", true},
        {"LastPartyTime", latest, latest, false},
        {"LastPartyDay", "-9223372036854775808", "0", true},
        {"LastPartyDay", "9223372036854775807", "0", true},
        {"PartyNumber", INT_MAX, 0, true},
        {"PartyNumber", INT_MIN, 0, true},
        {"PartyNumber", -1, 0, true},
        {"PartyNumber", 41, 41, false},
        {"LastPartyDayFirstPartyNumber", INT_MIN, 0, true},
        {"LastPartyDayFirstPartyNumber", INT_MAX, 0, true},
        {"PartyWinOrder", 3, -1, true},
        {"PartyWinOrder", INT_MIN, -1, true},
        {"PartyWinOrder", 2, 2, false},
        {"PartyCharacterIdArray", "20,99999,30", "-1,-1,-1", true},
        {"PartyCharacterIdArray", "99999", "-1,-1,-1", true},
        {"PartyCharacterIdArray", "-2,20,30", "-1,-1,-1", true},
        {"PartyCharacterIdArray", "-1,20,30", "-1,20,30", false},
        {"SelectCharacter", 99999, 350, true},
        {"SelectCharacter", -1, 350, true},
        {"SelectCharacter", 741, 741, false},
        {"StartCharacter", 99999, 350, true},
        {"UnhatchCharacterId", 99999, 620, true},
        {"UnhatchCharacterId", 0, 0, false},
        {"SelectTheme", 8, 0, true},
        {"SelectTheme", INT_MAX, 0, true},
        {"SelectTheme", 7, 7, false},
        {"StartTheme", -2, 0, true},
        {"StartTheme", -1, -1, false},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " stored as " + Show(c.Text));
        // A new engine for each case gives it its own store and log, so the line count below
        // belongs to this value alone.
        DataTestEngine data;
        // The value has to be stored before the records are built, because they read it while
        // loading.
        Put(data.Prefs(), c.Key, c.Text);
        Records records(data);
        // The two checks work together: one line in total, and that line names the key. A second
        // complaint about some other key would fail the first check.
        EXPECT_EQ(engine::Log::Lines().size(), c.Damaged ? 1u : 0u);
        EXPECT_EQ(engine::Log::Count(std::string("'") + c.Key + "'"), c.Damaged ? 1u : 0u);
        // Saving writes what the records hold, which makes it readable through the store. It must
        // come before UseLoadedValues, which moves on to the next party and changes the party
        // number.
        records.Game.Save();
        records.Party.Save();
        EXPECT_EQ(Show(Get(data.Prefs(), c.Key, c.Read)), Show(c.Read));
        EXPECT_NO_THROW(UseLoadedValues(records));
    }
}

// A run record as the case writes it: a total, or a list's first `entries` entries joined by ",".
std::string ReadRunRecord(const RecordData& records, RecordDataType type, std::size_t entries) {
    // The cast tells the two kinds of record apart: it gives null for a total, which is then read
    // as a single number.
    const auto* list = dynamic_cast<const RecordDataIntArrayElement*>(records.GetDataElement(type));
    if (list == nullptr) {
        return std::to_string(records.GetIntValue(type));
    }
    std::string text;
    for (std::size_t i = 0; i < entries; ++i) {
        text += (i > 0 ? "," : "") + std::to_string(list->GetValue(static_cast<int>(i)));
    }
    return text;
}

// The run records' totals and lists (the coins, the counts per animal and per obstacle).
TEST(DamagedStoredValue, ARunRecordReadsAsItsDefaultWithOneLogLine) {
    struct RunCase {
        const char* Key;
        RecordDataType Type;
        Stored Text;
        // The value, or the list's entries joined by ",".
        std::string Read;
        bool Damaged;
    };
    // Builds 5000 entries, far more than the seven that are compared. The list must be reset as a
    // whole, not cut to length, or its first entries would read 1.
    std::string longList = "1";
    for (int i = 1; i < 5000; ++i) {
        longList += ",1";
    }
    // 75 zeros, as many as there are character types in the shipped configuration. The two must
    // change together.
    const std::string zeros75 = [] {
        std::string text = "0";
        for (int i = 1; i < 75; ++i) {
            text += ",0";
        }
        return text;
    }();
    // A number stored as text or as a fraction counts as another kind, so "300" and 12.5 read as
    // 0. A list that is too short is not damaged: "1,2,3" keeps its entries and is filled up with
    // zeros. A trailing comma or one unreadable part resets the whole list.
    const std::vector<RunCase> cases = {
        {"GlobalCoinNum", RecordDataType::GlobalCoinNum, "12abc", "0", true},
        {"GlobalCoinNum", RecordDataType::GlobalCoinNum, 12.5f, "0", true},
        {"GlobalCoinNum", RecordDataType::GlobalCoinNum, -50, "0", true},
        {"GlobalCoinNum", RecordDataType::GlobalCoinNum, 0, "0", false},
        {"GlobalCoinNum", RecordDataType::GlobalCoinNum, INT_MAX, std::to_string(INT_MAX), false},
        {"GlobalDistance", RecordDataType::GlobalDistance, "300", "0", true},
        {"GlobalUseCharacterNumList", RecordDataType::GlobalUseCharacterNumList, ",,,,", zeros75, true},
        {"GlobalUseCharacterNumList", RecordDataType::GlobalUseCharacterNumList, 4, zeros75, true},
        {"GlobalColliderObjectNumList", RecordDataType::GlobalColliderObjectNumList, longList,
         "0,0,0,0,0,0,0", true},
        {"GlobalColliderObjectNumList", RecordDataType::GlobalColliderObjectNumList, "1,2,3,",
         "0,0,0,0,0,0,0", true},
        {"GlobalColliderObjectNumList", RecordDataType::GlobalColliderObjectNumList, "1,x,3", "0,0,0,0,0,0,0",
         true},
        {"GlobalColliderObjectNumList", RecordDataType::GlobalColliderObjectNumList, "1,2,3", "1,2,3,0,0,0,0",
         false},
        {"GlobalColliderObjectNumList", RecordDataType::GlobalColliderObjectNumList, "", "0,0,0,0,0,0,0",
         false},
    };
    for (const RunCase& c : cases) {
        // The trace is cut to 40 characters because one case stores a list of 5000 entries.
        SCOPED_TRACE(std::string(c.Key) + " stored as " + Show(c.Text).substr(0, 40));
        DataTestEngine data;
        Put(data.Prefs(), c.Key, c.Text);
        // The configuration is a named variable because the record takes its address.
        const DataConfigAsset config = data.Shipped("DataConfig/Record Data Config");
        const RecordData records(&config);
        EXPECT_EQ(engine::Log::Lines().size(), c.Damaged ? 1u : 0u);
        EXPECT_EQ(engine::Log::Count(std::string("'") + c.Key + "'"), c.Damaged ? 1u : 0u);
        // The number of entries is the number of commas plus one: the seven-entry results have six
        // commas. Entries beyond that are not compared, and for a total the number goes unused.
        const auto entries = static_cast<std::size_t>(std::count(c.Read.begin(), c.Read.end(), ',') + 1);
        EXPECT_EQ(ReadRunRecord(records, c.Type, entries), c.Read);
    }
}

} // namespace
