// The game binary as a player starts it: broken content stops it with a message that
// names the file and the field, a damaged store is moved aside, progress carries over,
// and a screenshot drawn off-screen is saved with nothing leaked at exit.
#include "engine/platform/PrefStore.h"
#include "engine/render/Texture.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text;
}

struct BrokenContent {
    const char* Name;
    std::function<void(const fs::path& content)> Break;
    const char* Names;
    friend void PrintTo(const BrokenContent& c, std::ostream* os) { *os << c.Name; }
};

class BrokenContentRun : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(BrokenContentRun, StopsWithAMessageNamingTheFileAndField) {
    TempDir content;
    TempDir data;
    fs::copy(TAGALONG_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    GetParam().Break(content.Path());
    const GameRun run = RunGame({"--frames", "30", "--content", content.Path(), "--data-dir", data.Path()});
    EXPECT_EQ(run.ExitStatus, 2) << run.Output;
    EXPECT_NE(run.Output.find("broken content"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(GetParam().Names), std::string::npos) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Content, BrokenContentRun,
    ::testing::Values(BrokenContent{"MissingStartUpScene",
                                    [](const fs::path& c) { fs::remove(c / "Scenes/AppLoaddingScene.json"); },
                                    "content/Scenes/AppLoaddingScene.json: file is missing"},
                      BrokenContent{"JsonSyntaxError",
                                    [](const fs::path& c) {
                                        Write(c / "DataConfig/Data Balance Config.json", "{ \"First");
                                    },
                                    "content/DataConfig/Data Balance Config.json: JSON syntax error"},
                      BrokenContent{"MissingField",
                                    [](const fs::path& c) {
                                        nlohmann::json balance =
                                            Read(c / "DataConfig/Data Balance Config.json");
                                        balance.erase("FirstStartCharacter");
                                        Write(c / "DataConfig/Data Balance Config.json", balance.dump());
                                    },
                                    "field 'FirstStartCharacter' is missing"},
                      BrokenContent{"MistypedSceneEntry",
                                    [](const fs::path& c) {
                                        nlohmann::json scene = Read(c / "Scenes/AppLoaddingScene.json");
                                        for (auto& object : scene["Objects"]) {
                                            if (object["Name"] == "SceneManager") {
                                                object["Components"][0]["SceneConfigList"][1]["Name"] = 7;
                                            }
                                        }
                                        Write(c / "Scenes/AppLoaddingScene.json", scene.dump());
                                    },
                                    "SceneConfigList[1]: field 'Name' must be a string"},
                      BrokenContent{"SceneTableWithoutTheTutorial",
                                    [](const fs::path& c) {
                                        nlohmann::json scene = Read(c / "Scenes/AppLoaddingScene.json");
                                        for (auto& object : scene["Objects"]) {
                                            if (object["Name"] == "SceneManager") {
                                                object["Components"][0]["SceneConfigList"].erase(2);
                                            }
                                        }
                                        Write(c / "Scenes/AppLoaddingScene.json", scene.dump());
                                    },
                                    "SceneConfigList has no entry for TutorialScene"},
                      BrokenContent{"SceneNamedButNotShipped",
                                    [](const fs::path& c) { fs::remove(c / "Scenes/TutorialScene.json"); },
                                    "names scene 'TutorialScene', which is not shipped"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(GameBinary, DamagedStoreIsMovedAsideAndTheGameStarts) {
    TempDir data;
    Write(data.Path() / "prefs.db", std::string(4096, '\xAB'));
    const GameRun run = RunGame({"--frames", "30", "--data-dir", data.Path()});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_TRUE(fs::exists(data.Path() / "prefs.db.damaged"));
    EXPECT_NE(run.Output.find("scene 'TutorialScene' loaded"), std::string::npos) << run.Output;
}

TEST(GameBinary, FinishedTutorialWrittenBeforeOpensTheHubOnTheNextStart) {
    TempDir data;
    {
        engine::PrefStore store(data.Path() / "prefs.db");
        store.SetInt("HasFinishTutorial", 1);
    }
    const GameRun run = RunGame({"--frames", "30", "--data-dir", data.Path()});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_NE(run.Output.find("start-up step 12 (frame 22): SceneManager.FirstInit"), std::string::npos);
    EXPECT_NE(run.Output.find("scene 'EduScene' loaded"), std::string::npos) << run.Output;
}

TEST(GameBinary, ScreenshotDrawnOffscreenIsSavedAndTheGameExitsCleanly) {
    TempDir data;
    const fs::path shot = data.Path() / "shot.png";
    const GameRun run = RunGame({"--frames", "5", "--screenshot", shot, "--data-dir", data.Path()});
    if (run.Output.find("no GL 3.3 core context") != std::string::npos) {
        GTEST_SKIP() << run.Output;
    }
    // Under the sanitizers a leak at exit, the GL driver's included, fails the run.
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    const std::shared_ptr<engine::Texture> image = engine::Texture::Load(shot);
    ASSERT_NE(image, nullptr) << run.Output;
    EXPECT_EQ(image->Width(), 540);
    EXPECT_EQ(image->Height(), 960);
}

TEST(GameBinary, HelpDescribesTheOptionsAndBadOptionsAreRefused) {
    const GameRun help = RunGame({"--help"});
    EXPECT_EQ(help.ExitStatus, 0);
    EXPECT_NE(help.Output.find("--frames N"), std::string::npos);
    EXPECT_EQ(RunGame({"--frames", "lots"}).ExitStatus, 64);
    EXPECT_EQ(RunGame({"--fly"}).ExitStatus, 64);
}

TEST(GameBinary, StorageKeyOfTheWrongLengthStopsTheStartWithoutShowingTheKey) {
    TempDir data;
    const std::string key = "not-the-right-length-9f3kq";
    const GameRun run =
        RunGame({"--frames", "30", "--data-dir", data.Path()}, {"TAGALONG_STORAGE_KEY=" + key});
    EXPECT_EQ(run.ExitStatus, 2) << run.Output;
    EXPECT_NE(run.Output.find("tagalong: the setting TAGALONG_STORAGE_KEY must be 32 bytes long"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(run.Output.find(key), std::string::npos) << run.Output;
    // Nor in any file the game left in the data folder.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(data.Path())) {
        if (file.is_regular_file()) {
            std::string text(file.file_size(), '\0');
            std::ifstream(file.path(), std::ios::binary)
                .read(text.data(), static_cast<std::streamsize>(text.size()));
            EXPECT_EQ(text.find(key), std::string::npos) << file.path();
        }
    }
}

} // namespace
