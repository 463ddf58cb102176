// The islands' ground textures: opaque, in the island's ground colour, laid out in lanes
// that run along the course (rows of the picture differ, columns along a row do not),
// each island its own; and the build wrote all eight where the theme loads them.
#include "pictures/GroundTextures.h"

#include "engine/render/Texture.h"
#include "pictures/ThemeLook.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using pictures::Canvas;

// The mean colour of a block of the canvas, channels 0..1.
std::array<float, 3> Mean(const Canvas& canvas, int left, int top, int width, int height) {
    std::array<float, 3> sum{};
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            for (int c = 0; c < 3; ++c) {
                sum[static_cast<std::size_t>(c)] += static_cast<float>(canvas.PixelAt(x, y)[c]) / 255.0f;
            }
        }
    }
    for (float& s : sum) {
        s /= static_cast<float>(width * height);
    }
    return sum;
}

float Distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(GroundTextures, EachIslandInItsGroundColourWithLanesAlongTheCourse) {
    constexpr int Size = pictures::GroundTextureSize;
    constexpr int Lane = Size / pictures::GroundLaneCount;
    std::set<std::array<int, 3>> means;
    for (int island = 0; island < pictures::ThemeCount; ++island) {
        SCOPED_TRACE("island " + std::to_string(island));
        Canvas canvas(Size, Size);
        pictures::DrawGround(canvas, island);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                ASSERT_EQ(canvas.PixelAt(x, y)[3], 255) << x << ", " << y;
            }
        }
        const pictures::Colour ground = pictures::LookOfTheme(island).Ground;
        const std::array<float, 3> whole = Mean(canvas, 0, 0, Size, Size);
        EXPECT_LT(Distance(whole, {ground.R, ground.G, ground.B}), 0.08f);
        // Neighbouring lanes differ; the two halves of one lane along the course do not.
        const std::array<float, 3> first = Mean(canvas, 0, 4, Size, Lane - 8);
        const std::array<float, 3> second = Mean(canvas, 0, Lane + 4, Size, Lane - 8);
        EXPECT_GT(Distance(first, second), 0.02f);
        EXPECT_LT(
            Distance(Mean(canvas, 0, 4, Size / 2, Lane - 8), Mean(canvas, Size / 2, 4, Size / 2, Lane - 8)),
            0.02f);
        means.insert({static_cast<int>(whole[0] * 255), static_cast<int>(whole[1] * 255),
                      static_cast<int>(whole[2] * 255)});
    }
    EXPECT_EQ(means.size(), static_cast<std::size_t>(pictures::ThemeCount));
}

TEST(GroundTextures, TheBuildWroteEveryIslandsTexture) {
    for (int island = 0; island < pictures::ThemeCount; ++island) {
        const std::filesystem::path file = std::filesystem::path(TAGALONG_GENERATED_DIR) / "Texture" /
                                           "Ground" / ("ground_" + std::to_string(island) + ".png");
        SCOPED_TRACE(file.string());
        const std::shared_ptr<engine::Texture> texture = engine::Texture::Load(file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), pictures::GroundTextureSize);
        EXPECT_EQ(texture->Height(), pictures::GroundTextureSize);
    }
}

} // namespace
