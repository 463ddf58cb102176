// The number text builder: integer digits within the capacity (lowest-order digits
// kept), the sign, the most negative values, and floats with a truncated fraction.
#include "frame/SpeedString.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Checks the text that SpeedString builds from numbers against a table: each row names a capacity,
// the appends to make and the exact result. The loop makes a new builder per row, so no text
// carries over. The capacity limits each number, not the whole text.
struct Case {
    const char* What;
    int Capacity;
    std::function<void(SpeedString&)> Append;
    std::string Expected;
};

TEST(SpeedString, AppendsNumbersWithinItsCapacity) {
    // The sign uses up one place: -12345 in 4 places keeps the sign and three digits, "-345". A
    // float needs room for the point and a digit after its integer part, or both are dropped:
    // 12345.5 takes 7 places, so with 6 it ends as "12345".
    const Case cases[] = {
        {"zero", 4, [](SpeedString& s) { s.Append(0); }, "0"},
        {"negative", 4, [](SpeedString& s) { s.Append(-45); }, "-45"},
        {"six-digit long", 4, [](SpeedString& s) { s.Append(std::int64_t{123456}); }, "3456"},
        {"negative too long", 4, [](SpeedString& s) { s.Append(-12345); }, "-345"},
        {"too long", 3, [](SpeedString& s) { s.Append(12345); }, "345"},
        {"sign alone", 1, [](SpeedString& s) { s.Append(-5); }, "-"},
        {"most negative int", 11, [](SpeedString& s) { s.Append(std::numeric_limits<int>::min()); },
         "-2147483648"},
        {"most negative long", 20, [](SpeedString& s) { s.Append(std::numeric_limits<std::int64_t>::min()); },
         "-9223372036854775808"},
        {"largest long, lowest ten digits", 10,
         [](SpeedString& s) { s.Append(std::numeric_limits<std::int64_t>::max()); }, "6854775807"},
        {"text and numbers", 3,
         [](SpeedString& s) {
             // Four appends make eight characters with a capacity of 3, since text is not cut and
             // each number gets the capacity afresh.
             s.Append("Lv.");
             s.Append(12);
             s.Append(",");
             s.Append(-7);
         },
         "Lv.12,-7"},
        {"float", 6, [](SpeedString& s) { s.Append(2.5f); }, "2.5"},
        {"float not rounded down by its binary form", 6, [](SpeedString& s) { s.Append(2.3f); }, "2.3"},
        {"float fraction truncated", 4, [](SpeedString& s) { s.Append(3.14159f); }, "3.14"},
        {"float fraction truncated, not rounded", 4, [](SpeedString& s) { s.Append(0.999f); }, "0.99"},
        {"negative float", 5, [](SpeedString& s) { s.Append(-1.5f); }, "-1.5"},
        {"whole float", 4, [](SpeedString& s) { s.Append(5.0f); }, "5.0"},
        {"float with no room for a fraction digit", 6, [](SpeedString& s) { s.Append(12345.5f); }, "12345"},
        {"float with room for one fraction digit", 7, [](SpeedString& s) { s.Append(12345.5f); }, "12345.5"},
        {"float integer part too long", 2, [](SpeedString& s) { s.Append(123.0f); }, "23"},
        {"negative float below one", 2, [](SpeedString& s) { s.Append(-0.5f); }, "-0"},
    };
    for (const Case& c : cases) {
        SpeedString text(c.Capacity);
        c.Append(text);
        EXPECT_EQ(text.GetString(), c.Expected) << c.What;
    }
}

TEST(SpeedString, ClearStartsANewText) {
    SpeedString text(5);
    EXPECT_EQ(text.GetString(), "");
    text.Append(42);
    // Without this the second number would follow the first and give "427".
    text.Clear();
    text.Append(7);
    EXPECT_EQ(text.GetString(), "7");
}

TEST(SpeedString, NeedsRoomForOneCharacter) {
    // The constructor itself refuses a capacity of 0, before anything is appended.
    EXPECT_THROW(SpeedString(0), std::invalid_argument);
}

} // namespace
