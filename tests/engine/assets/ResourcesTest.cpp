// Where content is found: the shipped folder first, then the pictures the build
// generates; paths that would leave those folders are refused.
#include "engine/assets/Resources.h"

#include "engine/assets/ContentError.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Both roots lie side by side in one temporary folder, and neither exists until a test puts
// something in it.
class ResourcesRoots : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }

    // Creates the folders on the way, so `relative` may name subfolders. The stream closes with
    // the statement, so the file is complete on return.
    void Write(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    std::filesystem::path Content() const { return m_dir.Path() / "content"; }
    std::filesystem::path Generated() const { return m_dir.Path() / "generated"; }

    TempDir m_dir;
};

TEST_F(ResourcesRoots, ShippedContentShadowsGeneratedAndGeneratedFillsTheRest) {
    // Common lies in both roots and each copy names its own root, so the value read tells which
    // one won.
    Write(Content(), "Atlas/Common.json", R"({"From": "content"})");
    Write(Generated(), "Atlas/Common.json", R"({"From": "generated"})");
    Write(Generated(), "Atlas/Share.json", R"({"From": "generated"})");
    engine::Resources resources(Content(), Generated());

    EXPECT_EQ(resources.LoadJson("Atlas/Common")["From"], "content");
    EXPECT_EQ(resources.LoadJson("Atlas/Share")["From"], "generated");
    EXPECT_FALSE(resources.Exists("Atlas/Party"));
    EXPECT_THROW(resources.LoadJson("Atlas/Party"), engine::ContentError);
}

TEST_F(ResourcesRoots, PicturesLoadOnceAndAMissingOneIsNullWithALogLine) {
    engine::Texture picture(2, 2);
    // One pixel off the diagonal is set, so a picture loaded with rows and columns swapped would
    // fail at (1, 0).
    picture.SetPixel(1, 0, {1, 0, 0, 1});
    std::filesystem::create_directories(Generated() / "Icons");
    ASSERT_TRUE(picture.SavePng(Generated() / "Icons/Red.png"));
    engine::Resources resources(Content(), Generated());

    const auto first = resources.LoadTexture("Icons/Red");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixel(1, 0), glm::vec4(1, 0, 0, 1));
    // This compares pointers, not pixels: a second decode of the same file would fail even with
    // equal contents.
    EXPECT_EQ(resources.LoadTexture("Icons/Red"), first) << "one shared copy";

    engine::Log::Clear();
    EXPECT_EQ(resources.LoadTexture("Icons/Blue"), nullptr);
    EXPECT_FALSE(engine::Log::Lines().empty());
}

TEST_F(ResourcesRoots, WithoutAGeneratedFolderOnlyContentIsSearched) {
    Write(Content(), "A.json", "{}");
    engine::Resources resources(Content());
    EXPECT_TRUE(resources.Exists("A"));
    // A file that is merely missing gives an empty path. An exception is kept for paths that are
    // refused, which the next test relies on.
    EXPECT_TRUE(resources.FileOf("B", ".png").empty());
}

TEST_F(ResourcesRoots, PathsThatLeaveTheFoldersAreRefused) {
    // The file really exists one level above both roots, so "../secret" would reach it if the path
    // were followed.
    Write(m_dir.Path(), "secret.json", "{}");
    engine::Resources resources(Content(), Generated());
    // The second path enters a folder before it climbs out, so looking at its start is not enough.
    // An empty path is refused as well.
    for (const char* path : {"../secret", "Atlas/../../secret", "/etc/passwd", ""}) {
        EXPECT_THROW(resources.FileOf(path, ".json"), engine::ContentError) << path;
        EXPECT_THROW(resources.LoadTexture(path), engine::ContentError) << path;
    }
}

} // namespace
