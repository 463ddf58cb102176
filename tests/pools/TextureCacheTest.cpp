// The texture cache: one loading step a frame in a fixed group order, placeholders for
// missing pictures, counts refused when the record loads, and the shipped pictures at
// the sizes of the atlas areas the screens copy them into.
#include "pools/TextureCache.h"

#include "engine/Engine.h"
#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "frame/context/GameContext.h"
#include "support/AtlasTable.h"
#include "support/GameHarness.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Handed to every FieldReader in these tests as the source name, while the fields themselves come
// from CacheFields. The refusal and placeholder tests look for this text in the error or log, so a
// message has to say which file holds the bad record.
constexpr const char* SceneFile = "Scenes/AppLoaddingScene.json";

// The component's fields with every group under "Cache/<Group>" and these counts.
nlohmann::json CacheFields(int theme, int forenotice, int character, int vending, int ability, int share) {
    // The arguments start with theme, the first group to load, although ThemePathNum is written
    // last here. Both poster counts stay at 1, and a test that needs another value overwrites the
    // key afterwards.
    return {{"Type", "TextureCache"},
            {"CacheConfig",
             {{"ThemeFornoticePath", "Cache/ThemeFornotice"},
              {"CharacterPath", "Cache/Character"},
              {"VendingPath", "Cache/Vending"},
              {"AbilityPath", "Cache/Ability"},
              {"SharePath", "Cache/Share"},
              {"PosterPath", "Cache/Poster"},
              {"PosterViewPath", "Cache/PosterView"},
              {"ThemePath", "Cache/Theme"},
              {"ThemeFornoticeNum", forenotice},
              {"CharacterNum", character},
              {"VendingNum", vending},
              {"AbilityNum", ability},
              {"ShareNum", share},
              {"PosterNum", 1},
              {"PosterViewNum", 1},
              {"ThemePathNum", theme}}}};
}

class TextureCacheTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // This override replaces the base set-up, so it has to be called by hand, and before the
        // context is attached.
        EngineTest::SetUp();
        Test().AttachContext();
    }

    // A one-pixel picture whose red channel tells it apart.
    void WritePicture(const std::string& assetPath, int red, int width = 1, int height = 1) {
        engine::Texture picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Dividing by 255 lets the saved byte come back as the same number, so a test can
                // write 60 and expect exactly 60.
                picture.SetPixel(x, y, {static_cast<float>(red) / 255.0f, 0.0f, 0.0f, 1.0f});
            }
        }
        // Paths are given without extension, as the record builds them from group path and index;
        // the folder is created first because each group has its own.
        const std::filesystem::path file = Engine().GetResources().Root() / (assetPath + ".png");
        std::filesystem::create_directories(file.parent_path());
        // A failed assertion here leaves only this helper; the calling test is marked failed but
        // runs on.
        ASSERT_TRUE(picture.SavePng(file));
    }

    // Puts the component on a new object in the test world and loads the record directly, without
    // a scene. A ContentError from Load passes through to the caller, which the refusal test
    // relies on.
    TextureCache& MakeCache(const nlohmann::json& fields) {
        TextureCache* cache = World().CreateGameObject("TextureCache")->AddComponent<TextureCache>();
        cache->Load(engine::FieldReader(fields, SceneFile));
        return *cache;
    }
};

// The red channel of a cached picture, or nothing while its group has not reached it.
using Probe = std::function<int(const TextureCache&)>;

std::optional<int> RedOf(const TextureCache& cache, const Probe& probe) {
    try {
        // An index not yet filled and an empty pixel array both end in out_of_range, the latter
        // through at(0) in Red. That covers GetUrl, which takes no index. Other exceptions still
        // fail the test.
        return probe(cache);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// The first byte is the red channel of the first pixel, which is enough because WritePicture fills
// a picture with one colour.
int Red(const std::shared_ptr<engine::Texture>& texture) {
    return texture->Pixels().at(0);
}
int Red(const TextureCache::Pixels& pixels) {
    return pixels.at(0);
}

// Each group costs one call that loads nothing, then one call per picture. Two themes take calls 1
// to 3, with pictures at 2 and 3; the five single-picture groups take two calls each, so the last
// picture arrives at call 13 and call 14 is the first to report done.
TEST_F(TextureCacheTest, LoadsOnePictureACallGroupByGroupThenReportsDone) {
    struct Picture {
        std::string Path;
        int Red;
        int FirstCall; // the call after which the cache holds it
        Probe Read;
    };
    // Ability 0 is listed twice because one loading step fills both its texture and its pixel
    // array, so both must appear after call 11.
    const std::vector<Picture> pictures = {
        {"Cache/Theme/0", 10, 2, [](const TextureCache& c) { return Red(c.GetThemeTextureCache(0)); }},
        {"Cache/Theme/1", 11, 3, [](const TextureCache& c) { return Red(c.GetThemeTextureCache(1)); }},
        {"Cache/ThemeFornotice/0", 20, 5,
         [](const TextureCache& c) { return Red(c.GetThemeForenoticeCache(0)); }},
        {"Cache/Character/0", 30, 7, [](const TextureCache& c) { return Red(c.GetCharacterCache(0)); }},
        {"Cache/Vending/0", 40, 9, [](const TextureCache& c) { return Red(c.GetVendingCache(0)); }},
        {"Cache/Ability/0", 50, 11, [](const TextureCache& c) { return Red(c.GetAbilityTextureCache(0)); }},
        {"Cache/Ability/0", 50, 11, [](const TextureCache& c) { return Red(c.GetAbilityCache(0)); }},
        {"Cache/Share/0", 60, 13, [](const TextureCache& c) { return Red(c.GetUrl()); }},
    };
    for (const Picture& p : pictures) {
        WritePicture(p.Path, p.Red);
    }
    TextureCache& cache = MakeCache(CacheFields(2, 1, 1, 1, 1, 1));

    for (int call = 1; call <= 13; ++call) {
        EXPECT_FALSE(cache.FirstInit()) << "call " << call;
        // Every picture is checked after every call, so one that arrives early, arrives late or
        // disappears again fails at the exact call.
        for (const Picture& p : pictures) {
            const std::optional<int> red = RedOf(cache, p.Read);
            EXPECT_EQ(red.has_value(), call >= p.FirstCall) << p.Path << " after call " << call;
            if (red) {
                EXPECT_EQ(*red, p.Red) << p.Path;
            }
        }
    }
    EXPECT_TRUE(cache.FirstInit());
    EXPECT_TRUE(cache.FirstInit()) << "and on every later call";
    EXPECT_FALSE(engine::Log::Contains("placeholder"));
}

// Four different corner colours make a vertical flip, a mirrored row or column order change the
// bytes.
TEST_F(TextureCacheTest, PixelArraysRunRowByRowFromTheBottom) {
    engine::Texture picture(2, 2);
    picture.SetPixel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});
    picture.SetPixel(1, 0, {0.0f, 1.0f, 0.0f, 1.0f});
    picture.SetPixel(0, 1, {0.0f, 0.0f, 1.0f, 1.0f});
    picture.SetPixel(1, 1, {1.0f, 1.0f, 1.0f, 1.0f});
    const std::filesystem::path file = Engine().GetResources().Root() / "Cache/Character/0.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(picture.SavePng(file));
    // The other groups get plain pictures so that start-up can run through them; only the
    // character is examined.
    for (const char* other : {"Cache/Theme/0", "Cache/Theme/1", "Cache/ThemeFornotice/0", "Cache/Vending/0",
                              "Cache/Ability/0", "Cache/Share/0"}) {
        WritePicture(other, 1);
    }
    TextureCache& cache = MakeCache(CacheFields(2, 1, 1, 1, 1, 1));
    while (!cache.FirstInit()) {
    }
    // Four bytes a pixel, red, green, blue, alpha: red at (0,0), green at (1,0), then the upper
    // row with blue at (0,1) and white at (1,1).
    const TextureCache::Pixels bottomLeftFirst = {255, 0, 0,   255, 0,   255, 0,   255,
                                                  0,   0, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(cache.GetCharacterCache(0), bottomLeftFirst);
}

TEST_F(TextureCacheTest, AMissingPictureIsLoggedAndAPlaceholderStandsIn) {
    // Theme 0 is the first picture of its group; forenotice 1 follows a 3 x 2 picture.
    WritePicture("Cache/Theme/1", 11);
    // Forenotice 0 loads before the missing forenotice 1, so its 3 x 2 size is known when the
    // placeholder is made.
    WritePicture("Cache/ThemeFornotice/0", 20, 3, 2);
    for (const char* other : {"Cache/Character/0", "Cache/Vending/0", "Cache/Ability/0", "Cache/Share/0"}) {
        WritePicture(other, 1);
    }
    TextureCache& cache = MakeCache(CacheFields(2, 2, 1, 1, 1, 1));
    int calls = 0;
    while (!cache.FirstInit()) {
        // Counts the calls that returned false and stops the test at 100 instead of looping
        // forever.
        ASSERT_LT(++calls, 100) << "start-up did not finish";
    }
    // Two groups of two pictures take 3 calls each and four groups of one take 2 each: 6 + 8 = 14.
    // A missing picture costs the same single call as a present one.
    EXPECT_EQ(calls, 14);

    const std::shared_ptr<engine::Texture>& theme = cache.GetThemeTextureCache(0);
    ASSERT_NE(theme, nullptr);
    // No theme has loaded before this one to copy a size from, so the test asks only for a usable
    // width.
    EXPECT_GT(theme->Width(), 0);
    EXPECT_EQ(Red(cache.GetThemeTextureCache(1)), 11);
    const TextureCache::Pixels& forenotice = cache.GetThemeForenoticeCache(1);
    ASSERT_EQ(forenotice.size(), 3u * 2u * 4u) << "sized like the group's pictures";
    // The placeholder's first pixel is opaque magenta.
    EXPECT_EQ((std::vector<std::uint8_t>(forenotice.begin(), forenotice.begin() + 4)),
              (std::vector<std::uint8_t>{255, 0, 255, 255}));

    for (const char* missing :
         {"ThemePath picture 'Cache/Theme/0'", "ThemeFornoticePath picture 'Cache/ThemeFornotice/1'"}) {
        // Exactly one line per missing picture, naming the record's path field and the full
        // picture path.
        EXPECT_EQ(engine::Log::Count(std::string(missing) + " is missing; a placeholder stands in"), 1u)
            << missing;
    }
    EXPECT_TRUE(engine::Log::Contains(SceneFile));
}

TEST_F(TextureCacheTest, ACountThatCannotFinishIsRefusedWhenTheRecordLoads) {
    struct Case {
        const char* Field;
        int Count;
    };
    // The six start-up groups need at least one picture each, so zero is refused for them. The
    // poster counts are refused only when negative.
    const Case cases[] = {{"ThemePathNum", 0},  {"ThemeFornoticeNum", 0}, {"CharacterNum", 0},
                          {"VendingNum", 0},    {"AbilityNum", 0},        {"ShareNum", 0},
                          {"CharacterNum", -3}, {"PosterNum", -1},        {"PosterViewNum", -1}};
    for (const Case& c : cases) {
        nlohmann::json fields = CacheFields(1, 1, 1, 1, 1, 1);
        fields["CacheConfig"][c.Field] = c.Count;
        try {
            MakeCache(fields);
            // Reached only when Load did not throw; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.Field << " = " << c.Count << " was accepted";
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(SceneFile), std::string::npos) << message;
            EXPECT_NE(message.find("CacheConfig"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("'") + c.Field + "'"), std::string::npos) << message;
        }
    }
    nlohmann::json noPosters = CacheFields(1, 1, 1, 1, 1, 1);
    noPosters["CacheConfig"]["PosterNum"] = 0;
    noPosters["CacheConfig"]["PosterViewNum"] = 0;
    EXPECT_NO_THROW(MakeCache(noPosters)) << "the poster pair is not loaded at start-up";
}

// Share picture 0 is the one GetUrl returns, 1 the logo for most languages and 2 the logo for
// language 1. Their reds are 60, 61 and 62, so a wrong pick shows in the number.
TEST_F(TextureCacheTest, TheLogoIsTheSimplifiedChineseOneExactlyForLanguageOne) {
    for (int index = 0; index < 3; ++index) {
        WritePicture("Cache/Share/" + std::to_string(index), 60 + index);
    }
    for (const char* other : {"Cache/Theme/0", "Cache/ThemeFornotice/0", "Cache/Character/0",
                              "Cache/Vending/0", "Cache/Ability/0"}) {
        WritePicture(other, 1);
    }
    TextureCache& cache = MakeCache(CacheFields(1, 1, 1, 1, 1, 3));
    while (!cache.FirstInit()) {
    }
    EXPECT_EQ(Red(cache.GetUrl()), 60);
    for (int language = 0; language <= 6; ++language) {
        EXPECT_EQ(Red(cache.GetLogo(language)), language == 1 ? 62 : 61) << "language " << language;
    }
}

// FirstInit is never called here: InitPosterCache alone fills the texture and the pixel array,
// both empty until then.
TEST_F(TextureCacheTest, ThePosterPairLoadsOnlyWhenAsked) {
    WritePicture("Cache/Poster/0", 70);
    WritePicture("Cache/PosterView/0", 80);
    TextureCache& cache = MakeCache(CacheFields(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(cache.GetPoster(), nullptr);
    EXPECT_TRUE(cache.GetPosterViewCache().empty());
    cache.InitPosterCache(0);
    ASSERT_NE(cache.GetPoster(), nullptr);
    EXPECT_EQ(Red(cache.GetPoster()), 70);
    EXPECT_EQ(Red(cache.GetPosterViewCache()), 80);
    // With PosterNum at 1 the only valid index is 0.
    EXPECT_THROW(cache.InitPosterCache(1), std::out_of_range) << "the record holds one poster";
}

// Instance creates the cache and FirstInit is called before any frame has run. The frames stepped
// between the first three calls give the component its chance to start; if starting cleared the
// progress in the first frame, the total would be 14 instead of 13.
TEST_F(TextureCacheTest, ACacheMadeOnFirstUseKeepsItsProgressWhenItStarts) {
    for (const char* path : {"Cache/Theme/0", "Cache/Theme/1", "Cache/ThemeFornotice/0", "Cache/Character/0",
                             "Cache/Vending/0", "Cache/Ability/0", "Cache/Share/0"}) {
        WritePicture(path, 1);
    }
    TextureCache* cache = TextureCache::Instance();
    cache->Load(engine::FieldReader(CacheFields(2, 1, 1, 1, 1, 1), SceneFile));
    int calls = 0;
    for (; calls < 3; ++calls) {
        EXPECT_FALSE(cache->FirstInit());
        Step();
    }
    // The count carries on from 3, so ten more unfinished calls are expected.
    while (!cache->FirstInit()) {
        ASSERT_LT(++calls, 100) << "start-up did not finish";
    }
    EXPECT_EQ(calls, 13);
}

// The shipped cache after a real start-up: every picture present, each the size of the
// atlas area its screen copies it into.
TEST(TextureCacheContent, EveryCachedPictureHasTheSizeItsScreenReserves) {
    GameHarness game;
    game.FinishStartUp();
    EXPECT_FALSE(engine::Log::Contains("placeholder stands in"));
    const TextureCache& cache = *TextureCache::Instance();
    const TextureCacheConfig& config = cache.CacheConfig;
    const AtlasTable common = ReadAtlasTable(GeneratedDir(), "Common");

    struct Group {
        const char* Name;
        int Count;
        const char* Sprite;
        std::function<std::pair<int, int>(int)> Size; // width and height, or pixels and 0
    };
    const auto texture = [](const std::shared_ptr<engine::Texture>& t) {
        return std::pair<int, int>(t->Width(), t->Height());
    };
    // An array knows only its length, so the second value is set to 0 to mark the pair as a byte
    // count.
    const auto pixels = [](const TextureCache::Pixels& p) {
        return std::pair<int, int>(static_cast<int>(p.size()), 0);
    };
    // The abilities are checked in both forms, and the theme textures share the ability icon's
    // area.
    const std::vector<Group> groups = {
        {"theme textures", config.ThemePathNum, "ability_icon",
         [&](int i) { return texture(cache.GetThemeTextureCache(i)); }},
        {"ability textures", config.AbilityNum, "ability_icon",
         [&](int i) { return texture(cache.GetAbilityTextureCache(i)); }},
        {"abilities", config.AbilityNum, "ability_icon",
         [&](int i) { return pixels(cache.GetAbilityCache(i)); }},
        {"characters", config.CharacterNum, "character_icon",
         [&](int i) { return pixels(cache.GetCharacterCache(i)); }},
        {"vending machines", config.VendingNum, "vending_icon",
         [&](int i) { return pixels(cache.GetVendingCache(i)); }},
        {"forenotices", config.ThemeFornoticeNum, "00",
         [&](int i) { return pixels(cache.GetThemeForenoticeCache(i)); }},
    };
    for (const Group& g : groups) {
        const AtlasSprite* area = common.Find(g.Sprite);
        ASSERT_NE(area, nullptr) << g.Sprite;
        // With a count of zero the loop below would check nothing and still pass.
        EXPECT_GT(g.Count, 0) << g.Name;
        for (int i = 0; i < g.Count; ++i) {
            const std::pair<int, int> size = g.Size(i);
            if (size.second == 0) {
                // Four bytes a pixel: an area of 10 x 8 would need 320 bytes.
                EXPECT_EQ(size.first, area->Width * area->Height * 4) << g.Name << " " << i;
            } else {
                EXPECT_EQ(size, std::make_pair(area->Width, area->Height)) << g.Name << " " << i;
            }
        }
    }
    // The share pictures are not compared with an atlas area, only required to hold pixels;
    // languages 0 and 1 reach both logos.
    EXPECT_FALSE(cache.GetUrl().empty());
    EXPECT_FALSE(cache.GetLogo(0).empty());
    EXPECT_FALSE(cache.GetLogo(1).empty());
}

} // namespace
