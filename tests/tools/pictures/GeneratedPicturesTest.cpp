// The pictures the build draws: identical bytes on every run, atlas tables that fit
// their textures, every sprite name the screens look up, reserved areas exactly the
// size of the cached pictures copied into them, and head icons in their type's colours.
#include "engine/render/Texture.h"
#include "pictures/AnimalLook.h"
#include "support/AtlasTable.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the generator's output from two sides: two tests run the program itself, while the others
// read the pictures already written under GeneratedDir(). The atlas tests read a table first, then
// the texture it names, and find sprites in the table by name. Sprite positions count rows from
// the top but the loaded texture keeps its bottom row first, so pixels are cut out through one
// helper that turns the rows round. Many names are numbers, either padded to three digits or
// plain, and the two forms name different sprites.
std::string Padded(int id) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", id);
    return text;
}

// Every file under `root` by its path relative to `root`, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // Binary mode keeps the bytes as they are on disk, which a byte-for-byte comparison
            // needs.
            std::ifstream stream(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

// The single quotes keep a path with spaces as one shell argument. The result is the raw status
// from std::system, so compare it with 0 and do not read it as an exit code.
int RunGenerator(const fs::path& output) {
    const std::string command = std::string("'") + TAGALONG_PICTURES_BINARY + "' '" + output.string() + "'";
    return std::system(command.c_str());
}

// The RGBA bytes of a sprite, rows from the top.
std::vector<std::uint8_t> SpritePixels(const engine::Texture& texture, const AtlasSprite& sprite) {
    // The sprite must lie inside the texture, and the texture must hold four bytes per pixel,
    // because the offsets below are worked out from both.
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < sprite.Height; ++row) {
        // In a texture 256 high, row 0 of a sprite at Y 10 is stored at row 245, and its next row
        // at 244.
        const int y = texture.Height() - 1 - (sprite.Y + row);
        // The cast comes before the multiplication so that the whole offset is worked out in
        // std::size_t; the factor 4 turns pixels into bytes.
        const std::size_t start = (static_cast<std::size_t>(y) * texture.Width() + sprite.X) * 4;
        pixels.insert(pixels.end(), texture.Pixels().begin() + static_cast<std::ptrdiff_t>(start),
                      texture.Pixels().begin() + static_cast<std::ptrdiff_t>(start + sprite.Width * 4));
    }
    return pixels;
}

TEST(GeneratedPicturesTest, TwoRunsWriteIdenticalFiles) {
    TempDir first;
    TempDir second;
    ASSERT_EQ(RunGenerator(first.Path()), 0);
    ASSERT_EQ(RunGenerator(second.Path()), 0);
    const auto a = FilesUnder(first.Path());
    const auto b = FilesUnder(second.Path());
    // Two empty folders would compare as equal, so a run that wrote nothing has to fail here.
    ASSERT_FALSE(a.empty());
    // With equal counts, finding each path of the first run in the second proves that both wrote
    // the same set of files.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        const auto other = b.find(path);
        ASSERT_NE(other, b.end()) << path << " is missing from the second run";
        // EXPECT_TRUE on the comparison, unlike EXPECT_EQ, keeps the raw picture bytes out of the
        // failure message.
        EXPECT_TRUE(bytes == other->second) << path << " differs between runs";
    }
}

TEST(GeneratedPicturesTest, GeneratorRefusesAMissingOutputFolder) {
    // The run is expected to fail, so its error output is dropped to keep the test log readable.
    const std::string command = std::string("'") + TAGALONG_PICTURES_BINARY + "' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

class GeneratedAtlasTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The table has to be read first because it names the texture. A failed assertion in SetUp
        // keeps the test body from running, so the tests may use m_texture without checking it.
        m_table = ReadAtlasTable(GeneratedDir(), GetParam());
        m_texture = ReadPicture(GeneratedDir(), m_table.Texture);
        ASSERT_NE(m_texture, nullptr) << m_table.Texture;
    }

    AtlasTable m_table;
    std::shared_ptr<engine::Texture> m_texture;
};

TEST_P(GeneratedAtlasTest, TableFitsItsTexture) {
    EXPECT_EQ(m_table.Texture, "Atlas/" + GetParam() + ".png");
    EXPECT_EQ(m_texture->Width(), m_table.Width);
    EXPECT_EQ(m_texture->Height(), m_table.Height);
    for (const int side : {m_table.Width, m_table.Height}) {
        // A power of two has a single bit set, so side & (side - 1) clears it to 0: 1024 & 1023 is
        // 0, but 768 & 767 is 512. Zero would pass that part too, hence the separate check for
        // side > 0.
        EXPECT_TRUE(side > 0 && side <= 2048 && (side & (side - 1)) == 0) << side << " is not a power of two";
    }
    std::set<std::string> names;
    for (const AtlasSprite& s : m_table.Sprites) {
        // The second member of insert's result is false when the name was there already.
        EXPECT_TRUE(names.insert(s.Name).second) << s.Name << " appears twice";
        EXPECT_TRUE(s.Width > 0 && s.Height > 0) << s.Name;
        EXPECT_TRUE(s.X >= 0 && s.Y >= 0 && s.X + s.Width <= m_table.Width &&
                    s.Y + s.Height <= m_table.Height)
            << s.Name << " lies outside the texture";
        const auto [left, bottom, right, top] = s.Border;
        // Opposite borders may meet but not overlap: in a sprite 20 wide, a left and right border
        // of 10 each still fit.
        EXPECT_TRUE(left >= 0 && bottom >= 0 && right >= 0 && top >= 0 && left + right <= s.Width &&
                    bottom + top <= s.Height)
            << s.Name << " has a border that does not fit";
    }
}

TEST_P(GeneratedAtlasTest, SpritesKeepTwoPixelsApart) {
    constexpr int Gap = 2;
    const auto& sprites = m_table.Sprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a sprite with itself.
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            const AtlasSprite& a = sprites[i];
            const AtlasSprite& b = sprites[j];
            // A gap along one axis is enough. A sprite at X 0 with width 10 lets its right-hand
            // neighbour start at 12 or later, whatever their rows.
            const bool apart = a.X + a.Width + Gap <= b.X || b.X + b.Width + Gap <= a.X ||
                               a.Y + a.Height + Gap <= b.Y || b.Y + b.Height + Gap <= a.Y;
            EXPECT_TRUE(apart) << a.Name << " and " << b.Name << " overlap or touch";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Atlases, GeneratedAtlasTest, testing::Values("Common", "Share", "Party", "Loading"));

// Role says what the sprites are for and appears only in the failure message; the lookup uses
// Atlas and Names.
struct RequiredSprites {
    std::string Atlas;
    std::string Role;
    std::vector<std::string> Names;
};

// Both ends are included, so 0 to 7 gives eight names: "000" to "007" when padded, "0" to "7" when
// not.
std::vector<std::string> Numbered(int from, int to, bool padded) {
    std::vector<std::string> names;
    for (int id = from; id <= to; ++id) {
        names.push_back(padded ? Padded(id) : std::to_string(id));
    }
    return names;
}

std::vector<RequiredSprites> Required() {
    // The sponsor names come from two padded runs, 000 to 007 and 100 to 107, plus the single
    // names 099 and 199: 18 in all.
    std::vector<std::string> sponsors = Numbered(0, 7, true);
    const std::vector<std::string> second = Numbered(100, 107, true);
    sponsors.insert(sponsors.end(), second.begin(), second.end());
    sponsors.insert(sponsors.end(), {"099", "199"});
    return {
        {"Common", "head icon of each character type", Numbered(0, 74, true)},
        {"Common", "head of a character not yet found, by island", Numbered(0, 7, false)},
        {"Common", "music and sound switch looks", {"button_big_1", "button_middle_4"}},
        {"Common", "egg status", {"egg_before", "egg_after"}},
        {"Common", "hub icon strip areas", {"character_icon", "ability_icon", "vending_icon"}},
        {"Common", "locked island preview areas", {"00", "01", "02"}},
        {"Common", "hub poster view area", {"poster"}},
        {"Common",
         "panels, bars and symbols",
         {"panel_bg", "panel_dark", "bar_bg", "bar_fill", "tick", "lock", "cross", "coin", "star",
          "arrow_left", "arrow_right", "dim", "white"}},
        {"Share", "share poster character area", {"000"}},
        {"Party", "sponsor icons", sponsors},
        {"Loading",
         "splash and loading screen art",
         {"loading_bg", "logo", "logo_cn", "ufo", "island", "dot", "tip_bg"}},
        {"Loading", "tutorial pointer", {"hand", "bubble"}},
    };
}

TEST(GeneratedPicturesTest, EverySpriteTheScreensLookUpExists) {
    std::map<std::string, AtlasTable> tables;
    for (const RequiredSprites& group : Required()) {
        // Several groups share an atlas, so each table is read on first need and then reused.
        if (!tables.contains(group.Atlas)) {
            tables.emplace(group.Atlas, ReadAtlasTable(GeneratedDir(), group.Atlas));
        }
        for (const std::string& name : group.Names) {
            EXPECT_NE(tables.at(group.Atlas).Find(name), nullptr)
                << group.Atlas << " lacks \"" << name << "\" (" << group.Role << ")";
        }
    }
}

// A folder of cached pictures: TextureCache/<Folder>/0.png to <Count - 1>.png.
struct CachedFolder {
    // Holds the path below GeneratedDir(), with "TextureCache/" already in it.
    std::string Folder;
    // The exact number of pictures: one file too many fails the test just as a missing one does.
    int Count;

    friend void PrintTo(const CachedFolder& c, std::ostream* os) { *os << c.Folder << " x " << c.Count; }
};

const std::vector<CachedFolder>& CachedFolders() {
    // The list is built on the first call, which keeps it ready for the suite registration below,
    // since that runs during static initialisation.
    static const std::vector<CachedFolder> folders = {
        {"TextureCache/Theme", 8},          // one per island
        {"TextureCache/ThemeFornotice", 8}, // one per island
        {"TextureCache/Character", 75},     // one per character type
        {"TextureCache/Vending", 24},       // eight islands, three machine levels
        {"TextureCache/Ability", 9},        // buff types 1 to 9
        {"TextureCache/Share", 3},          // share code, two logos
        {"TextureCache/Poster", 5},         // poster indices 0 to 4
        {"TextureCache/PosterView", 5},
    };
    return folders;
}

class CachedPicturesTest : public testing::TestWithParam<CachedFolder> {};

TEST_P(CachedPicturesTest, FolderHoldsEveryPictureInOneSize) {
    const CachedFolder& c = GetParam();
    const fs::path folder = GeneratedDir() / c.Folder;
    // The count of .png files and the loop over the indices work together: the right count with 0
    // to Count - 1 all present leaves no room for a stray or misnamed picture.
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(files, c.Count);
    // Picture 0 sets the size that the rest of the folder must match.
    const auto first = ReadPicture(folder, "0.png");
    ASSERT_NE(first, nullptr);
    for (int index = 0; index < c.Count; ++index) {
        const auto picture = ReadPicture(folder, std::to_string(index) + ".png");
        ASSERT_NE(picture, nullptr) << index;
        EXPECT_EQ(picture->Width(), first->Width()) << index;
        EXPECT_EQ(picture->Height(), first->Height()) << index;
        const auto& pixels = picture->Pixels();
        bool drawn = false;
        // Looks at alpha bytes only and stops at the first fully opaque one. A picture made up of
        // nothing but half-transparent pixels still counts as blank.
        for (std::size_t i = 3; i < pixels.size() && !drawn; i += 4) {
            drawn = pixels[i] == 255;
        }
        EXPECT_TRUE(drawn) << c.Folder << "/" << index << " is blank";
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, CachedPicturesTest, testing::ValuesIn(CachedFolders()));

// An atlas area the screens copy cached pictures into, and the folder they come from.
struct ReservedArea {
    std::string Atlas;
    std::string Sprite;
    std::string Folder;

    friend void PrintTo(const ReservedArea& c, std::ostream* os) { *os << c.Atlas << " " << c.Sprite; }
};

class ReservedAreaTest : public testing::TestWithParam<ReservedArea> {};

TEST_P(ReservedAreaTest, IsBlankAndSizedLikeItsPictures) {
    const ReservedArea& c = GetParam();
    const AtlasTable table = ReadAtlasTable(GeneratedDir(), c.Atlas);
    const AtlasSprite* area = table.Find(c.Sprite);
    ASSERT_NE(area, nullptr);
    // Picture 0 can stand for its folder because CachedPicturesTest holds each folder to one size.
    const auto picture = ReadPicture(GeneratedDir() / c.Folder, "0.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(area->Width, picture->Width());
    EXPECT_EQ(area->Height, picture->Height());
    const auto texture = ReadPicture(GeneratedDir(), table.Texture);
    ASSERT_NE(texture, nullptr);
    const std::vector<std::uint8_t> pixels = SpritePixels(*texture, *area);
    // All four channels must be zero, so colour left behind under a zero alpha fails as well.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t b) { return b == 0; }))
        << "something is drawn in the reserved area";
}

INSTANTIATE_TEST_SUITE_P(Areas, ReservedAreaTest,
                         testing::Values(ReservedArea{"Common", "character_icon", "TextureCache/Character"},
                                         ReservedArea{"Common", "ability_icon", "TextureCache/Ability"},
                                         ReservedArea{"Common", "vending_icon", "TextureCache/Vending"},
                                         ReservedArea{"Common", "00", "TextureCache/ThemeFornotice"},
                                         ReservedArea{"Common", "01", "TextureCache/Character"},
                                         ReservedArea{"Common", "02", "TextureCache/Character"},
                                         ReservedArea{"Common", "poster", "TextureCache/PosterView"},
                                         ReservedArea{"Share", "000", "TextureCache/Character"}));

TEST(GeneratedPicturesTest, IslandAndAbilityPicturesShareTheRunsIconSize) {
    // The run's ability icon shows either an island picture or an ability picture.
    const auto island = ReadPicture(GeneratedDir(), "TextureCache/Theme/0.png");
    const auto ability = ReadPicture(GeneratedDir(), "TextureCache/Ability/0.png");
    // Both pointers are checked before either is used, so a missing file ends the test without a
    // crash.
    ASSERT_TRUE(island && ability);
    EXPECT_EQ(island->Width(), ability->Width());
    EXPECT_EQ(island->Height(), ability->Height());
}

class HeadIconTest : public testing::Test {
protected:
    void SetUp() override {
        m_table = ReadAtlasTable(GeneratedDir(), "Common");
        m_texture = ReadPicture(GeneratedDir(), m_table.Texture);
        ASSERT_NE(m_texture, nullptr);
    }

    // An unknown name gives an empty vector and no failure, so a caller that needs the icon has to
    // check for that itself.
    std::vector<std::uint8_t> Icon(const std::string& name) const {
        const AtlasSprite* sprite = m_table.Find(name);
        return sprite ? SpritePixels(*m_texture, *sprite) : std::vector<std::uint8_t>{};
    }

    AtlasTable m_table;
    std::shared_ptr<engine::Texture> m_texture;
};

TEST_F(HeadIconTest, EachHeadIsLargelyItsTypesFur) {
    for (int type = 0; type < pictures::CharacterTypeCount; ++type) {
        const std::vector<std::uint8_t> pixels = Icon(Padded(type));
        ASSERT_FALSE(pixels.empty()) << Padded(type);
        const pictures::Colour fur = pictures::LookOfType(type).Fur;
        // Adding 0.5 before the cut to int rounds to the nearest byte: a channel of 0.5 gives
        // 127.5 + 0.5, so 128.
        const int want[3] = {static_cast<int>(fur.R * 255.0f + 0.5f), static_cast<int>(fur.G * 255.0f + 0.5f),
                             static_cast<int>(fur.B * 255.0f + 0.5f)};
        std::size_t furPixels = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            // Only opaque pixels count, which leaves out the soft rim, and each channel may be off
            // by 2 to allow for rounding.
            const bool match = pixels[i + 3] == 255 && std::abs(pixels[i] - want[0]) <= 2 &&
                               std::abs(pixels[i + 1] - want[1]) <= 2 &&
                               std::abs(pixels[i + 2] - want[2]) <= 2;
            furPixels += match ? 1 : 0;
        }
        // Dividing by 4 turns bytes into pixels and dividing by 5 takes a fifth of them: an icon
        // of 100 by 100 pixels needs more than 2000 in the fur colour.
        EXPECT_GT(furPixels, pixels.size() / 4 / 5)
            << "head " << Padded(type) << " shows too little of its fur";
    }
}

TEST_F(HeadIconTest, NoTwoHeadsOrIslandsLookAlike) {
    // Pixels kept as text, so equal pictures meet under one key.
    std::map<std::string, std::string> seen;
    // Heads use padded names and islands plain ones, so "000" and "0" are two icons and both go
    // into the same comparison.
    std::vector<std::string> names = Numbered(0, pictures::CharacterTypeCount - 1, true);
    const std::vector<std::string> islands = Numbered(0, 7, false);
    names.insert(names.end(), islands.begin(), islands.end());
    for (const std::string& name : names) {
        const std::vector<std::uint8_t> pixels = Icon(name);
        // When the pixels are known already, emplace adds nothing and returns the earlier entry,
        // so where->second names the icon that this one repeats.
        const auto [where, fresh] = seen.emplace(std::string(pixels.begin(), pixels.end()), name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << where->second;
    }
}

} // namespace
