// The table of character looks: every type must be told from every other at a glance.
#include "pictures/AnimalLook.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

float Distance(const pictures::Colour& a, const pictures::Colour& b) {
    return std::hypot(a.R - b.R, a.G - b.G, a.B - b.B);
}

TEST(AnimalLookTest, NoTwoTypesLookAlike) {
    // Types with the same ears and spots must differ plainly in fur or belly.
    constexpr float Plainly = 0.09f;
    for (int a = 0; a < pictures::CharacterTypeCount; ++a) {
        const pictures::AnimalLook first = pictures::LookOfType(a);
        for (int b = a + 1; b < pictures::CharacterTypeCount; ++b) {
            const pictures::AnimalLook second = pictures::LookOfType(b);
            if (first.EarKind != second.EarKind || first.Spotted != second.Spotted) {
                continue;
            }
            const float apart =
                std::max(Distance(first.Fur, second.Fur), Distance(first.Belly, second.Belly));
            EXPECT_GE(apart, Plainly) << "types " << a << " and " << b << " look alike";
        }
    }
}

TEST(AnimalLookTest, TypesOutsideTheTableAreRefused) {
    for (const int typeId : {-1, pictures::CharacterTypeCount}) {
        EXPECT_THROW(pictures::LookOfType(typeId), std::out_of_range) << typeId;
    }
}

} // namespace
