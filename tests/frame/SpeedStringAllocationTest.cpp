// Building number texts allocates nothing once a text builder has grown to its longest
// text: records and labels rebuild their texts every time a value changes.
#include "frame/SpeedString.h"
#include "support/Allocations.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

void BuildText(SpeedString& text, int i) {
    text.Clear();
    text.Append("Lv.");
    text.Append(i);
    text.Append(",");
    text.Append(std::int64_t{1} << 40 | i);
    text.Append(",");
    text.Append(static_cast<float>(i) * 0.37f);
}

TEST(SpeedStringAllocation, FormattingNumbersAllocatesNothingAfterWarmUp) {
    SpeedString text(16);
    const auto buildAll = [&] {
        for (int i = -500; i < 500; ++i) {
            BuildText(text, i);
        }
    };
    buildAll();
    EXPECT_EQ(AllocationsDuring(buildAll), 0);
    EXPECT_EQ(text.GetString(), "Lv.499,1099511628275,184.63");
}

} // namespace
