// Decoded pictures: a current decoded file is read instead of the PNG; one that is stale,
// cut short or damaged is never shown but decoded again from the PNG and written anew; a
// folder that cannot be written still loads every picture.
#include "engine/assets/PictureCache.h"

#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they stand on disk, so two results can be compared for equality
// and the string's size is the file's size. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream closes at the end of the statement, so the bytes are in the file before the
// caller reads it back or sets its write time.
void Overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        fs::create_directories(m_png.parent_path());
        // The PNG starts out with tint 0.2, which is why the tests expect Picture(0.2f) until one
        // of them draws another.
        Draw(m_png, 0.2f);
    }

    // A 5 x 3 picture whose pixels all differ, shaded by `tint`.
    static engine::Texture Picture(float tint) {
        engine::Texture picture(5, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Green tells the columns apart and blue the rows, so shifted or swapped pixels
                // compare unequal; alpha varies too, so losing it shows. Pixel (4, 2) is {tint, 1,
                // 1, 0.5}.
                picture.SetPixel(x, y, {tint, x / 4.0f, y / 2.0f, 1.0f - x / 8.0f});
            }
        }
        return picture;
    }
    // ASSERT_TRUE needs a function that returns void and leaves just this one: after a failed save
    // the test is marked as failed but its caller runs on.
    static void Draw(const fs::path& png, float tint) { ASSERT_TRUE(Picture(tint).SavePng(png)); }

    // Whether the next load reads the decoded file: the PNG's bytes are spoiled with its size
    // and time kept, so a load that decodes it fails.
    bool LoadsFromTheDecodedFile(engine::PictureCache& cache, float tint) {
        const std::string png = Bytes(m_png);
        // Read before the overwrite below, which moves the write time.
        const fs::file_time_type time = fs::last_write_time(m_png);
        Overwrite(m_png, std::string(png.size(), 'x'));
        // With the time left moved, the decoded file would count as stale and the load would turn
        // to the spoiled PNG.
        fs::last_write_time(m_png, time);
        const std::shared_ptr<engine::Texture> loaded = cache.Load(m_png, "Icons/Tile");
        Overwrite(m_png, png);
        // Bytes and time are both put back, so the decoded file is still current and the test can
        // go on loading or call this again.
        fs::last_write_time(m_png, time);
        return loaded && loaded->Pixels() == Picture(tint).Pixels();
    }

    // Declared before the two paths, because members are initialised in this order and both paths
    // are built from it.
    TempDir m_dir;
    const fs::path m_png = m_dir.Path() / "generated" / "Icons" / "Tile.png";
    const fs::path m_folder = m_dir.Path() / "decoded";
};

TEST_F(PictureCacheTest, AFreshPictureIsDecodedOnceAndThenReadRaw) {
    engine::PictureCache cache(m_folder);
    const std::shared_ptr<engine::Texture> first = cache.Load(m_png, "Icons/Tile");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Pixels(), Picture(0.2f).Pixels());
    EXPECT_TRUE(fs::is_regular_file(cache.FileOf("Icons/Tile")));
    EXPECT_TRUE(LoadsFromTheDecodedFile(cache, 0.2f));
    // A second cache on the same folder has loaded nothing itself, so a hit here must come from
    // the file on disk and not from anything the first cache remembers.
    engine::PictureCache nextGame(m_folder);
    EXPECT_TRUE(LoadsFromTheDecodedFile(nextGame, 0.2f));
}

struct DamageCase {
    const char* Name;
    std::function<void(const fs::path& decoded)> Damage;
};

TEST_F(PictureCacheTest, ADamagedDecodedFileIsNeverShownButDecodedAgainAndRewritten) {
    // Reads the whole file, lets `change` alter the bytes in memory and writes them back, so a
    // case names just the bytes it spoils.
    const auto edit = [](const fs::path& file, const std::function<void(std::string&)>& change) {
        std::string bytes = Bytes(file);
        change(bytes);
        Overwrite(file, bytes);
    };
    // The first four cases change the file's length. The last four keep it, so only the contents
    // can give the damage away.
    const DamageCase cases[] = {
        {"empty", [](const fs::path& file) { Overwrite(file, ""); }},
        {"header cut short", [](const fs::path& file) { Overwrite(file, Bytes(file).substr(0, 20)); }},
        {"pixels cut short", [&](const fs::path& file) { edit(file, [](std::string& b) { b.pop_back(); }); }},
        {"bytes past the pixels",
         [&](const fs::path& file) { edit(file, [](std::string& b) { b += "x"; }); }},
        {"a pixel changed",
         [&](const fs::path& file) { edit(file, [](std::string& b) { b[b.size() - 7] ^= 1; }); }},
        {"not ours", [&](const fs::path& file) { edit(file, [](std::string& b) { b[0] = 'P'; }); }},
        {"a width no picture has",
         [&](const fs::path& file) { edit(file, [](std::string& b) { b[11] = '\x7f'; }); }},
        {"a size that swaps rows for columns",
         [&](const fs::path& file) {
             // 3 x 5 needs as many pixels as 5 x 3, 15 either way, so the length still fits the
             // header and a check of the length alone would let this pass.
             edit(file, [](std::string& b) {
                 b[8] = 3;
                 b[12] = 5;
             });
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::PictureCache cache(m_folder);
        // Makes sure a good decoded file exists before it is damaged, whatever the case before
        // left behind.
        ASSERT_NE(cache.Load(m_png, "Icons/Tile"), nullptr);
        const std::string good = Bytes(cache.FileOf("Icons/Tile"));
        c.Damage(cache.FileOf("Icons/Tile"));
        // Cleared here so that the message looked for below comes from the load after the damage
        // and not from an earlier case.
        engine::Log::Clear();
        const std::shared_ptr<engine::Texture> loaded = cache.Load(m_png, "Icons/Tile");
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Width(), 5);
        EXPECT_EQ(loaded->Pixels(), Picture(0.2f).Pixels());
        EXPECT_TRUE(engine::Log::Contains("decoded again")) << "a damaged file is named in the log";
        // The PNG has not changed, so its size and time are the same and writing it anew must give
        // the same bytes.
        EXPECT_EQ(Bytes(cache.FileOf("Icons/Tile")), good) << "written anew";
    }
}

TEST_F(PictureCacheTest, APictureDrawnAgainReplacesItsStaleDecodedFile) {
    engine::PictureCache cache(m_folder);
    ASSERT_NE(cache.Load(m_png, "Icons/Tile"), nullptr);
    // The new picture has the same 5 x 3 size and differs in tint alone, so showing the stale one
    // would be caught by the pixels only.
    Draw(m_png, 0.9f);
    // Drawn within the clock's resolution the time may not move: the size and time together key it.
    fs::last_write_time(m_png, fs::last_write_time(m_png) + std::chrono::seconds(1));
    const std::shared_ptr<engine::Texture> loaded = cache.Load(m_png, "Icons/Tile");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Pixels(), Picture(0.9f).Pixels());
    EXPECT_TRUE(LoadsFromTheDecodedFile(cache, 0.9f)) << "the decoded file was written anew";
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenStillLoadsEveryPictureAndSaysSoOnce) {
    // A plain file at the folder's path makes it impossible to create anything below it, even for
    // a user whom read-only permissions would not stop.
    Overwrite(m_folder, "a file where the folder should be");
    engine::PictureCache cache(m_folder);
    engine::Log::Clear();
    // Three loads through one cache each meet the same obstacle, so the count of 1 below shows
    // that the warning is not repeated with each load.
    for (int i = 0; i < 3; ++i) {
        const std::shared_ptr<engine::Texture> loaded = cache.Load(m_png, "Icons/Tile");
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Pixels(), Picture(0.2f).Pixels());
    }
    EXPECT_EQ(engine::Log::Count("cannot be written"), 1u);
}

TEST_F(PictureCacheTest, WithoutAFolderEveryLoadDecodes) {
    engine::PictureCache cache({});
    const std::shared_ptr<engine::Texture> loaded = cache.Load(m_png, "Icons/Tile");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Pixels(), Picture(0.2f).Pixels());
    // With no folder there is no place for a decoded file, and the empty path says so instead of
    // naming one relative to the working directory.
    EXPECT_TRUE(cache.FileOf("Icons/Tile").empty());
    EXPECT_FALSE(fs::exists(m_folder));
}

} // namespace
