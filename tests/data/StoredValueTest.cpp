// The value encodings every record shares: booleans, points in time, integer lists and
// bit sets, each read back from what the store holds.
#include "data/StoredValue.h"

#include "data/DataTestEngine.h"
#include "data/SecurityPlayerPrefs.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs each encoding against its own engine and compares the results as text, so one table can
// hold booleans, times and lists. A case first prepares the store, either through the encoding or
// with raw entries, and then reads through the opposite side, which checks the stored form as well
// as the round trip. Lists are bracketed here so that an empty one still shows.
std::string Text(const std::vector<int>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += std::to_string(values[i]);
    }
    return text + "]";
}

// Store has to run before Read, and both need a live engine, because the encodings find the store
// themselves.
struct EncodingCase {
    const char* Name;
    // Puts the stored value in place (through the encoding or as raw store entries).
    std::function<void(engine::PrefStore&)> Store;
    // Reads it back, as text.
    std::function<std::string()> Read;
    std::string Expected;
    // Tells damage from absence: both return the fallback, but only damage is logged.
    bool LogsDamage;
};

TEST(StoredValue, EachEncodingReadsBackWhatWasStored) {
    using namespace StoredValue;
    // Two nines match no stored list, so a result of [9 9] can only be the fallback; an empty
    // stored list stays empty.
    const std::vector<int> fallback = {9, 9};
    // Only a number above 0 reads as true, so 2 is true and -1 is false. Ticks are kept as decimal
    // text because they do not fit an int: 2147483653 is 2^31 + 5. A single bad part makes the
    // whole list fall back.
    const std::vector<EncodingCase> cases = {
        {"bool 2 is true", [](auto& s) { s.SetInt("B", 2); },
         [] { return std::to_string(GetBool("B", false)); }, "1", false},
        {"bool 0 is false", [](auto& s) { s.SetInt("B", 0); },
         [] { return std::to_string(GetBool("B", true)); }, "0", false},
        {"bool -1 is false", [](auto& s) { s.SetInt("B", -1); },
         [] { return std::to_string(GetBool("B", true)); }, "0", false},
        {"bool written as 1", [](auto&) { SetBool("B", true); },
         [] { return std::to_string(SecurityPlayerPrefs::GetInt("B", 7)); }, "1", false},
        {"bool missing", [](auto&) {}, [] { return std::to_string(GetBool("B", true)); }, "1", false},
        {"ticks above 2^31", [](auto&) { SetTicks("T", 2'147'483'653); },
         [] { return std::to_string(GetTicks("T", 0)); }, "2147483653", false},
        {"ticks as decimal text", [](auto&) { SetTicks("T", 639'331'920'000'000'000); },
         [] { return SecurityPlayerPrefs::GetString("T"); }, "639331920000000000", false},
        {"negative ticks", [](auto&) { SetTicks("T", -639'331'920'000'000'001); },
         [] { return std::to_string(GetTicks("T", 0)); }, "-639331920000000001", false},
        {"ticks missing", [](auto&) {}, [] { return std::to_string(GetTicks("T", 42)); }, "42", false},
        {"ticks damaged", [](auto& s) { s.SetString("T", "12:30"); },
         [] { return std::to_string(GetTicks("T", 42)); }, "42", true},
        {"list joined by commas",
         [](auto&) {
             SetIntList("L", std::vector<int>{3, -1, 7});
         },
         [] { return SecurityPlayerPrefs::GetString("L"); }, "3,-1,7", false},
        {"list read back", [](auto& s) { s.SetString("L", "3,-1,7"); },
         [&] { return Text(GetIntList("L", fallback)); }, "[3 -1 7]", false},
        {"empty list", [](auto& s) { s.SetString("L", ""); }, [&] { return Text(GetIntList("L", fallback)); },
         "[]", false},
        {"list missing", [](auto&) {}, [&] { return Text(GetIntList("L", fallback)); }, "[9 9]", false},
        {"list damaged", [](auto& s) { s.SetString("L", "1,x"); },
         [&] { return Text(GetIntList("L", fallback)); }, "[9 9]", true},
    };
    for (const EncodingCase& c : cases) {
        // A new engine for each case keeps earlier values and damage messages out of the checks.
        DataTestEngine data;
        c.Store(data.Prefs());
        EXPECT_EQ(c.Read(), c.Expected) << c.Name;
        EXPECT_EQ(engine::Log::Contains("is damaged"), c.LogsDamage) << c.Name;
    }
}

TEST(StoredValue, BitSetsPackItemsIntoWords) {
    struct BitCase {
        int Item;
        std::array<std::int32_t, 2> Words;
    };
    // The word is the item divided by 32 and the bit is the remainder: item 37 is bit 5 of word 1,
    // which is 32. Item 31 lands on the sign bit, so its word turns negative.
    const std::vector<BitCase> cases = {
        {0, {1, 0}},
        {31, {static_cast<std::int32_t>(0x80000000u), 0}},
        {37, {0, 32}},
        {64, {0, 0}}, // past the words: not written
    };
    for (const BitCase& c : cases) {
        std::array<std::int32_t, 2> words{};
        StoredValue::SetBit(words, c.Item, true);
        EXPECT_EQ(words, c.Words) << "item " << c.Item;
        // An item past the last word reads as false instead of touching memory behind the array.
        EXPECT_EQ(StoredValue::GetBit(words, c.Item), c.Item < 64) << "item " << c.Item;
        StoredValue::SetBit(words, c.Item, false);
        EXPECT_EQ(words, (std::array<std::int32_t, 2>{})) << "item " << c.Item;
    }
}

} // namespace
