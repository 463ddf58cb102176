// The game binary as a player starts it: broken content stops it with a message that
// names the file and the field, a damaged or foreign store is moved aside, progress carries over,
// a screenshot drawn off-screen is saved with nothing leaked at exit, the same count of
// frames draws the same picture every time, a bad command line or an unusable data folder
// is refused, and a signal ends the game the way a quit does, with 128 + its number.
#include "engine/platform/PrefStore.h"
#include "engine/render/Texture.h"
#include "support/GameProcess.h"
#include "support/StartUpFrames.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

// The test process's own environment, which RunningGame hands on to the game it spawns.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened or parsed makes parse throw, which ends the test at that point
// instead of letting it run on with empty JSON.
nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Replaces the whole file. The stream closes on return, so a game started afterwards reads the
// complete text.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text;
}

// Binary mode and stream buffer iterators keep each byte, white space and zeros included, which
// the byte-for-byte comparison of a moved store relies on.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `sql` on a database file of its own making.
void Execute(const fs::path& database, const char* sql) {
    // sqlite3_open creates the file when it is not there. A failed ASSERT_EQ leaves only this
    // helper, so the calling test goes on and fails on its own checks.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// One way to spoil the content: Break edits a private copy of the content folder, and Names is a
// text the game's message must then hold.
struct BrokenContent {
    const char* Name;
    std::function<void(const fs::path& content)> Break;
    const char* Names;
    // The scene opened after start-up, for content that only that scene reads.
    const char* Scene = nullptr;
    // A second text the message holds.
    const char* AlsoNames = "";
    // GoogleTest prints a case's parameter through this, so a failure shows the case's name and
    // not the bytes of the struct.
    friend void PrintTo(const BrokenContent& c, std::ostream* os) { *os << c.Name; }
};

// Sets the copies of one pool of the run scene.
void SetRunScenePool(const fs::path& content, const char* id, int count) {
    // The loops below hold references into this JSON, so their edits land in it and are written
    // back at the end. An id that no pool has leaves the scene's values as they were.
    nlohmann::json scene = Read(content / "Scenes/RunScene.json");
    for (auto& object : scene["Objects"]) {
        // The check comes before the [] below, which on a missing key would add a null entry to
        // the object and so to the written scene.
        if (!object.contains("Components")) {
            continue;
        }
        for (auto& component : object["Components"]) {
            // value() gives the empty default for a component without a Type, which is then passed
            // over.
            if (component.value("Type", "") != "PoolManager") {
                continue;
            }
            for (auto& pool : component["Config"]["AllPrefabPoolParameters"]) {
                if (pool["Id"] == id) {
                    // The cases set 0, which the message holds against what the level's layers may
                    // show, and 200000, which is over the limit of 1000. The first also expects
                    // the pool at index 41 of this list, so putting pools before it changes the
                    // text to look for.
                    pool["ContainNumber"] = count;
                }
            }
        }
    }
    Write(content / "Scenes/RunScene.json", scene.dump());
}

class BrokenContentRun : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(BrokenContentRun, StopsWithAMessageNamingTheFileAndField) {
    TempDir content;
    TempDir data;
    // Each case breaks its own copy, so the shipped content stays whole for the other tests.
    fs::copy(TAGALONG_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    GetParam().Break(content.Path());
    // The frame count bounds the run: if the game accepted the broken content it would end by
    // itself, and the status check would fail instead of the test hanging.
    std::vector<std::string> arguments = {"--frames",     "300",        "--content",
                                          content.Path(), "--data-dir", data.Path()};
    // Most start-up content is read without this switch; the run scene's pools are only met once
    // that scene is opened.
    if (GetParam().Scene != nullptr) {
        arguments.insert(arguments.end(), {"--scene", GetParam().Scene});
    }
    const GameRun run = RunGame(arguments);
    EXPECT_EQ(run.ExitStatus, 2) << run.Output;
    EXPECT_NE(run.Output.find("broken content"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(GetParam().Names), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(GetParam().AlsoNames), std::string::npos) << run.Output;
}

// The lambda at the end turns Name into the last part of the test's name, so names must differ
// within the list and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenContentRun,
    ::testing::Values(
        BrokenContent{"MissingStartUpScene",
                      [](const fs::path& c) { fs::remove(c / "Scenes/AppLoaddingScene.json"); },
                      "content/Scenes/AppLoaddingScene.json: file is missing"},
        BrokenContent{
            "JsonSyntaxError",
            [](const fs::path& c) { Write(c / "DataConfig/Data Balance Config.json", "{ \"First"); },
            "content/DataConfig/Data Balance Config.json: JSON syntax error"},
        BrokenContent{"MissingField",
                      [](const fs::path& c) {
                          // The file stays valid JSON with one field gone, so the message has to
                          // come from the field check and not from the parser.
                          nlohmann::json balance = Read(c / "DataConfig/Data Balance Config.json");
                          balance.erase("FirstStartCharacter");
                          Write(c / "DataConfig/Data Balance Config.json", balance.dump());
                      },
                      "field 'FirstStartCharacter' is missing"},
        BrokenContent{"MistypedSceneEntry",
                      [](const fs::path& c) {
                          nlohmann::json scene = Read(c / "Scenes/AppLoaddingScene.json");
                          for (auto& object : scene["Objects"]) {
                              if (object["Name"] == "SceneManager") {
                                  // Puts a number where entry 1 of the list needs a string. The
                                  // message counts from 0 as well, hence SceneConfigList[1]. The
                                  // edit relies on the scene list being in the object's first
                                  // component.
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
                                  // Removes the third entry, which has to be the tutorial's for
                                  // the expected message to fit; reordering the scene list means
                                  // changing this index.
                                  object["Components"][0]["SceneConfigList"].erase(2);
                              }
                          }
                          Write(c / "Scenes/AppLoaddingScene.json", scene.dump());
                      },
                      "SceneConfigList has no entry for TutorialScene"},
        BrokenContent{"SceneNamedButNotShipped",
                      [](const fs::path& c) { fs::remove(c / "Scenes/TutorialScene.json"); },
                      "names scene 'TutorialScene', which is not shipped"},
        BrokenContent{"CachedGroupWithoutPictures",
                      [](const fs::path& c) {
                          nlohmann::json scene = Read(c / "Scenes/AppLoaddingScene.json");
                          for (auto& object : scene["Objects"]) {
                              if (object["Name"] == "TextureCache") {
                                  // One below the smallest count the message allows.
                                  object["Components"][0]["CacheConfig"]["VendingNum"] = 0;
                              }
                          }
                          Write(c / "Scenes/AppLoaddingScene.json", scene.dump());
                      },
                      "CacheConfig: field 'VendingNum' must be at least 1"},
        BrokenContent{"StartMissionThatIsNoMission",
                      [](const fs::path& c) {
                          nlohmann::json config = Read(c / "DataConfig/Game Global Config.json");
                          // The braces build a JSON array. The id 999 is the one the message must
                          // name, so a mission with that id must not be added to the content.
                          config["GlobalMissionConfig"]["StartMissionIdList"] = {0, 1, 999};
                          Write(c / "DataConfig/Game Global Config.json", config.dump());
                      },
                      "content/DataConfig/Game Global Config.json: GlobalMissionConfig: field "
                      "'StartMissionIdList' names mission 999"},
        BrokenContent{"EmptyPoolOfTheRunScene", [](const fs::path& c) { SetRunScenePool(c, "coin", 0); },
                      "broken content: content/Scenes/RunScene.json", "RunScene",
                      "object 'PoolManager' component 'PoolManager'.Config.AllPrefabPoolParameters["
                      "41]: pool 'coin': field 'ContainNumber' is 0 but the layers of "
                      "content/Level/LevelConfig.json may show"},
        BrokenContent{"PoolOfTheRunSceneTooLargeToBuild",
                      [](const fs::path& c) { SetRunScenePool(c, "coin", 200000); },
                      "broken content: content/Scenes/RunScene.json", "RunScene",
                      "field 'ContainNumber' must be at most 1000"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Content read from a folder the player named: a missing file says where it was looked for.
TEST(GameBinary, AnEmptyContentFolderIsNamedInTheMessage) {
    TempDir content;
    TempDir data;
    const GameRun run = RunGame({"--frames", "10", "--content", content.Path(), "--data-dir", data.Path()});
    EXPECT_EQ(run.ExitStatus, 2) << run.Output;
    // Unlike the cases above, which look for names beginning with content/, this one wants the
    // folder's real path, so that a player who mistyped it can see where the game looked.
    EXPECT_NE(run.Output.find("file is missing from the content folder '" + content.Path().string() + "'"),
              std::string::npos)
        << run.Output;
}

// A prefs.db that is not the game's store: kept beside as ".damaged", never deleted, and the
// game starts fresh.
struct ForeignStore {
    // Make puts the foreign file in place before the game starts; Says is the reason the game must
    // give for moving it aside.
    const char* Name;
    std::function<void(const fs::path& file)> Make;
    const char* Says;
    friend void PrintTo(const ForeignStore& c, std::ostream* os) { *os << c.Name; }
};

class ForeignStoreRun : public ::testing::TestWithParam<ForeignStore> {};

TEST_P(ForeignStoreRun, IsMovedAsideAndTheGameStarts) {
    TempDir data;
    const fs::path file = data.Path() / "prefs.db";
    GetParam().Make(file);
    // Read after Make and before the run, so it holds what the game found, to be compared with
    // what it moved aside.
    const std::string before = ReadBytes(file);
    const GameRun run = RunGame({"--frames", "200", "--data-dir", data.Path()});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_TRUE(fs::exists(data.Path() / "prefs.db.damaged"));
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes, as
    // EXPECT_EQ would.
    EXPECT_TRUE(ReadBytes(data.Path() / "prefs.db.damaged") == before) << "the file is kept byte for byte";
    EXPECT_NE(run.Output.find(GetParam().Says), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("moved it aside to " + file.string() + ".damaged"), std::string::npos)
        << run.Output;
    // The tutorial is where a game without progress begins, so this shows that the start went on
    // with a fresh store.
    EXPECT_NE(run.Output.find("scene 'TutorialScene' loaded"), std::string::npos) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Store, ForeignStoreRun,
    ::testing::Values(ForeignStore{"Damaged", [](const fs::path& f) { Write(f, std::string(4096, '\xAB')); },
                                   "was damaged"},
                      ForeignStore{"TableWithOtherColumns",
                                   [](const fs::path& f) {
                                       // A sound database whose prefs table has the wrong columns,
                                       // so the game must look at the table itself to refuse it.
                                       // The doubled quote is SQL for a single one.
                                       Execute(f, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, name TEXT);"
                                                  "INSERT INTO prefs(name) VALUES('a player''s list')");
                                   },
                                   "held no store of this game (its table prefs has the columns id, name"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A data folder the store cannot write stops the start with exit status 2, naming the folder and
// why. The folder is a small memory file system mounted in a mount space of the game's own.
struct UnusableFolder {
    // Mount is a shell command that prepares the folder, which it knows as $0; Says is the end of
    // the message the game must print.
    const char* Name;
    const char* Mount;
    const char* Says;
    friend void PrintTo(const UnusableFolder& c, std::ostream* os) { *os << c.Name; }
};

class UnusableFolderRun : public ::testing::TestWithParam<UnusableFolder> {};

TEST_P(UnusableFolderRun, StopsTheStartNamingTheFolderAndWhy) {
    TempDir data;
    // Kept apart from the statuses these tests expect of the game, such as 0, 1, 2 and 64, so it
    // cannot be taken for the game's answer.
    constexpr int NoMountSpace = 99;
    // The exec replaces the shell with the game, so the status that comes back is the game's own
    // and no shell stands between them.
    const std::string script =
        std::string(GetParam().Mount) + " || exit " + std::to_string(NoMountSpace) + "; exec \"$@\"";
    // With sh -c the word after the script becomes $0, here the data folder, and the words after
    // that become $@, the command to run. The mapping to root inside a new user namespace is what
    // lets an ordinary user mount, and the mount is not seen outside the game's own namespace.
    const GameRun run = RunGame({"--frames", "200", "--data-dir", data.Path()}, {},
                                {"unshare", "--mount", "--map-root-user", "sh", "-c", script, data.Path()});
    // Some machines and containers forbid such namespaces. That says nothing about the game, so
    // the case is skipped and not failed.
    if (run.ExitStatus == NoMountSpace || run.Output.starts_with("unshare:")) {
        GTEST_SKIP() << "no mount space of its own here: " << run.Output;
    }
    EXPECT_EQ(run.ExitStatus, 2) << run.Output;
    EXPECT_NE(run.Output.find("tagalong: cannot keep the player's progress in the folder " +
                              data.Path().string() + ": " + GetParam().Says),
              std::string::npos)
        << run.Output;
}

// In the second case head tries to write 1 MiB into a file system of 64 KiB, so the filler takes
// all the room. Its error text is dropped, and the closing true replaces its failing status.
INSTANTIATE_TEST_SUITE_P(DataFolder, UnusableFolderRun,
                         ::testing::Values(UnusableFolder{"ReadOnly", "mount -t tmpfs -o ro tmpfs \"$0\"",
                                                          "the folder is read-only"},
                                           UnusableFolder{
                                               "Full",
                                               "mount -t tmpfs -o size=64k tmpfs \"$0\" && "
                                               "{ head -c 1M /dev/zero > \"$0/filler\"; } 2>/dev/null; true",
                                               "no space is left on its disk"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(GameBinary, FinishedTutorialWrittenBeforeOpensTheHubOnTheNextStart) {
    TempDir data;
    {
        // The inner block destroys the store before the game opens the same file, so the two never
        // hold it at once.
        engine::PrefStore store(data.Path() / "prefs.db");
        store.SetInt("HasFinishTutorial", 1);
    }
    const GameRun run = RunGame({"--frames", "200", "--data-dir", data.Path()});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    // The step's frame is 22 plus the frames of the two loading stages, taken from the shared
    // helpers. If they gave 10 and 8, the text looked for would be frame 40.
    EXPECT_NE(run.Output.find("start-up step 12 (frame " +
                              std::to_string(22 + TextureCacheLoadingFrames() + UiLayerBuildingFrames()) +
                              "): SceneManager.FirstInit"),
              std::string::npos);
    // A fresh folder leads to TutorialScene instead, as the store tests above show, so this scene
    // proves that the flag was read.
    EXPECT_NE(run.Output.find("scene 'EduScene' loaded"), std::string::npos) << run.Output;
}

TEST(GameBinary, ScreenshotDrawnOffscreenIsSavedAndTheGameExitsCleanly) {
    TempDir data;
    const fs::path shot = data.Path() / "shot.png";
    const GameRun run = RunGame({"--frames", "5", "--screenshot", shot, "--data-dir", data.Path()});
    // Without a usable OpenGL context there is no picture to judge, so the test is skipped on such
    // machines.
    if (run.Output.find("no GL 3.3 core context") != std::string::npos) {
        GTEST_SKIP() << run.Output;
    }
    // Under the sanitizers a leak at exit, the GL driver's included, fails the run.
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    // Loading the file back shows that it decodes as an image; that it exists would not be enough.
    const std::shared_ptr<engine::Texture> image = engine::Texture::Load(shot);
    ASSERT_NE(image, nullptr) << run.Output;
    EXPECT_EQ(image->Width(), 540);
    EXPECT_EQ(image->Height(), 960);
}

// Frame 900 of a fresh start is well into the tutorial's run: the course, the queue and the
// run's screens are on the picture, and none of it may follow the machine's speed or date.
// The two games run side by side; under the sanitizers a shorter count shows the same.
#ifdef NDEBUG
constexpr const char* CountedFrames = "900";
#else
constexpr const char* CountedFrames = "300";
#endif

TEST(GameBinary, ACountOfFramesDrawsTheSamePictureOnEveryRun) {
    TempDir first;
    TempDir second;
    // Each game gets its own folder, so neither finds the other's progress. LP_NUM_THREADS caps
    // the threads of Mesa's llvmpipe software renderer, which matters with two games drawing at
    // once.
    const auto play = [](const fs::path& folder) {
        return RunGame(
            {"--frames", CountedFrames, "--screenshot", folder / "shot.png", "--data-dir", folder / "data"},
            {"LP_NUM_THREADS=2"});
    };
    // The async policy starts the second game at once on another thread; a deferred one would wait
    // for get() and run the games one after the other.
    std::future<GameRun> other = std::async(std::launch::async, play, second.Path());
    // The first game runs on this thread while the second is under way, and get() then waits for
    // whichever part of it is left.
    const GameRun runs[] = {play(first.Path()), other.get()};
    for (const GameRun& run : runs) {
        if (run.Output.find("no GL 3.3 core context") != std::string::npos) {
            GTEST_SKIP() << run.Output;
        }
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        ASSERT_NE(run.Output.find("scene 'TutorialScene' loaded"), std::string::npos) << run.Output;
    }
    // The whole logs must match, so a line with a clock time, a measured duration or the run's own
    // folder in it would fail here.
    EXPECT_EQ(runs[0].Output, runs[1].Output) << "the two games logged the same frames";
    const std::shared_ptr<engine::Texture> shots[] = {engine::Texture::Load(first.Path() / "shot.png"),
                                                      engine::Texture::Load(second.Path() / "shot.png")};
    ASSERT_NE(shots[0], nullptr);
    ASSERT_NE(shots[1], nullptr);
    // The loop below indexes both pictures by the first one's size, so unequal sizes must stop the
    // test before it.
    ASSERT_EQ(shots[0]->Width(), shots[1]->Width());
    ASSERT_EQ(shots[0]->Height(), shots[1]->Height());
    const std::vector<std::uint8_t>& a = shots[0]->Pixels();
    const std::vector<std::uint8_t>& b = shots[1]->Pixels();
    std::size_t differing = 0;
    std::set<std::uint32_t> colours;
    // Four bytes make a pixel. A pixel counts once as differing however many of its bytes do, and
    // its first three bytes are packed into one number for the colour count: 16, 32, 48 become
    // 0x102030.
    for (std::size_t i = 0; i < a.size(); i += 4) {
        differing += std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i) ? 0 : 1;
        colours.insert(static_cast<std::uint32_t>(a[i]) << 16 | static_cast<std::uint32_t>(a[i + 1]) << 8 |
                       a[i + 2]);
    }
    EXPECT_EQ(differing, 0u) << "pixels that differ between the two pictures";
    // Two blank pictures would also be equal, so the comparison means something only if the
    // picture has many colours.
    EXPECT_GT(colours.size(), 1000u) << "the picture shows the lit course, not a flat screen";
}

TEST(GameBinary, HelpDescribesTheOptionsAndBadOptionsAreRefused) {
    const GameRun help = RunGame({"--help"});
    EXPECT_EQ(help.ExitStatus, 0);
    EXPECT_NE(help.Output.find("--frames N"), std::string::npos);
    // A refused command line ends with 64, apart from the 2 that broken content or an unusable
    // data folder gives.
    EXPECT_EQ(RunGame({"--frames", "lots"}).ExitStatus, 64);
    EXPECT_EQ(RunGame({"--fly"}).ExitStatus, 64);
}

struct CommandLine {
    const char* Name;
    std::vector<std::string> Arguments;
    int ExitStatus;
    const char* Says;
    friend void PrintTo(const CommandLine& c, std::ostream* os) { *os << c.Name; }
};

class CommandLineRun : public ::testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineRun, EndsWithItsStatusAndSaysWhy) {
    TempDir data;
    // The case's own arguments come last. A switch without its value must end the line, or the
    // next switch would be taken as the value; and a case may give --data-dir a second time.
    std::vector<std::string> arguments{"--headless", "--data-dir", data.Path()};
    arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const GameRun run = RunGame(arguments);
    if (run.Output.find("no GL 3.3 core context") != std::string::npos) {
        GTEST_SKIP() << run.Output;
    }
    EXPECT_EQ(run.ExitStatus, GetParam().ExitStatus) << run.Output;
    EXPECT_NE(run.Output.find(GetParam().Says), std::string::npos) << run.Output;
}

// The largest count named here is 2^64 - 1. The write to /dev/full, a Linux device that refuses
// all data as if the disk were full, fails only after the frames were played, so it ends with 1
// and not with 64.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineRun,
    ::testing::Values(
        CommandLine{"NegativeFrames", {"--frames", "-1"}, 64, "--frames needs a whole number, not '-1'"},
        CommandLine{"TooManyFrames",
                    {"--frames", "99999999999999999999999"},
                    64,
                    "--frames takes at most 18446744073709551615, not '99999999999999999999999'"},
        CommandLine{"FramesWithoutAValue", {"--frames"}, 64, "--frames needs a value"},
        CommandLine{"FramesNotANumber", {"--frames", "abc"}, 64, "--frames needs a whole number, not 'abc'"},
        CommandLine{"ScreenshotWithoutAValue", {"--screenshot"}, 64, "--screenshot needs a value"},
        CommandLine{"EmptyDataDir", {"--data-dir", ""}, 64, "--data-dir needs a path, not an empty text"},
        CommandLine{"EmptyContent", {"--content", ""}, 64, "--content needs a path, not an empty text"},
        CommandLine{
            "EmptyScreenshot", {"--screenshot", ""}, 64, "--screenshot needs a path, not an empty text"},
        CommandLine{"ScreenshotOnAFullDisk",
                    {"--screenshot", "/dev/full", "--frames", "2"},
                    1,
                    "could not save the screenshot to /dev/full"},
        CommandLine{"Help", {"--help"}, 0, "--frames N"},
        CommandLine{"UnknownOption", {"--fly"}, 64, "unknown option '--fly'"},
        CommandLine{"HelpNamesTheSceneSwitch", {"--help"}, 0, "--scene NAME"},
        CommandLine{"SceneOpenedAfterStartUp",
                    {"--scene", "RunScene", "--frames", "300"},
                    0,
                    "scene 'RunScene' loaded"},
        CommandLine{"SceneWithoutAValue", {"--scene"}, 64, "--scene needs a value"},
        CommandLine{"UnknownScene",
                    {"--scene", "Nowhere"},
                    64,
                    "--scene takes EduScene, RunScene or TutorialScene, not 'Nowhere'"},
        CommandLine{"StartUpSceneIsNoTarget",
                    {"--scene", "AppLoaddingScene"},
                    64,
                    "--scene takes EduScene, RunScene or TutorialScene, not 'AppLoaddingScene'"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The game started in the background, its output read as it comes.
class RunningGame {
public:
    explicit RunningGame(std::vector<std::string> arguments) {
        // Inserted before the pointers are taken, since an insertion can move the strings. The
        // pointers stay good because `arguments` lives until the spawn is done.
        arguments.insert(arguments.begin(), TAGALONG_GAME_BINARY);
        std::vector<char*> argv;
        for (std::string& a : arguments) {
            argv.push_back(a.data());
        }
        // posix_spawn finds the end of the argument list by this null.
        argv.push_back(nullptr);
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Both streams go into the one pipe, so messages and errors arrive in a single text in the
        // order written.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The game now holds the only write ends. If this one stayed open, read would never report
        // the end of the output, and the waits below would not notice that the game had closed it.
        close(fds[1]);
        m_output = fds[0];
        // posix_spawn returns its error as a number, so it is kept and looked at once the file
        // actions and the write end are released.
        if (spawned != 0) {
            throw std::runtime_error("cannot start the game binary");
        }
    }
    ~RunningGame() {
        // After a successful Finish m_pid is 0 and nothing is killed. Otherwise the game is
        // stopped and waited for, so a failed assertion leaves neither a running game nor a zombie
        // behind.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_output);
    }
    // A copy would kill the same process and close the same pipe a second time.
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Reads until the output holds `text` or the game closes its output; whether it does.
    bool ReadUntil(const std::string& text) {
        // Searches all the output so far, so a text that arrived earlier, or was split between two
        // reads, is found as well.
        while (Output.find(text) == std::string::npos) {
            if (!ReadSome(-1)) {
                return false;
            }
        }
        return true;
    }
    // For use before Finish has given a status: after that m_pid is 0, and kill on 0 would signal
    // the whole process group of the test.
    void Signal(int signal) const { kill(m_pid, signal); }
    // The exit status once the game has ended, or -1 when it has not within `limit` (it is
    // then killed).
    int Finish(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // Each read may wait only for what is left until the deadline, so a game that keeps
        // writing cannot stretch the limit: with 60000 ms allowed and 1500 gone, the next wait is
        // at most 58500.
        for (auto left = limit; left.count() > 0 && ReadSome(static_cast<int>(left.count()));) {
            left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                         std::chrono::steady_clock::now());
        }
        int status = 0;
        // An output still open means that the time ran out; the game then stays with the
        // destructor. Once it is closed, waitpid collects the status.
        if (!m_closed || waitpid(m_pid, &status, 0) != m_pid) {
            return -1;
        }
        m_pid = 0;
        // An exit with 143 and a death by SIGTERM, 128 + 15, give the same number, as in a shell.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string Output;

private:
    // Appends what the game writes next, waiting at most `timeoutMs` (-1: as long as it
    // takes); false once the game has closed its output or the time is up.
    bool ReadSome(int timeoutMs) {
        pollfd ready{m_output, POLLIN, 0};
        // Returns without setting m_closed, which is how Finish tells a lapsed time from a game
        // that closed its output.
        if (poll(&ready, 1, timeoutMs) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = read(m_output, buffer, sizeof buffer);
        // A read of 0 bytes is the end of the pipe, when the last write end is closed.
        if (n <= 0) {
            m_closed = true;
            return false;
        }
        Output.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t m_pid = 0;
    int m_output = -1;
    bool m_closed = false;
};

std::string Query(const fs::path& database, const char* sql) {
    sqlite3* db = nullptr;
    std::string answer;
    // Read-only, so looking at the store neither creates a missing file nor changes the one the
    // game left.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, sql,
            [](void* out, int columns, char** values, char**) {
                // Appends the values of each row without separators, which suits queries with a
                // single value as answer, such as "ok" from the integrity check.
                for (int i = 0; i < columns; ++i) {
                    *static_cast<std::string*>(out) += values[i] ? values[i] : "NULL";
                }
                // Anything but 0 would make sqlite3_exec stop at this row.
                return 0;
            },
            &answer, nullptr);
    }
    sqlite3_close(db);
    return answer;
}

class SignalledRun : public ::testing::TestWithParam<int> {};

TEST_P(SignalledRun, EndsTheGameAfterTheFrameAndKeepsTheStoreWhole) {
    TempDir data;
    RunningGame game({"--headless", "--frames", "100000", "--data-dir", data.Path()});
    // Waits for the first scene, so the signal meets a game that is playing its frames. The large
    // frame count keeps it from finishing by itself before that.
    ASSERT_TRUE(game.ReadUntil("scene 'TutorialScene' loaded")) << game.Output;
    game.Signal(GetParam());
    // The minute only keeps a game that never ends from holding up the suite.
    const int status = game.Finish(std::chrono::minutes(1));
    EXPECT_EQ(status, 128 + GetParam()) << game.Output;
    // Finish gives the same status for a game the signal killed outright; this line in the log
    // shows that the game ended itself in an orderly way.
    EXPECT_NE(game.Output.find("stopped by signal " + std::to_string(GetParam())), std::string::npos)
        << game.Output;
    EXPECT_EQ(Query(data.Path() / "prefs.db", "PRAGMA integrity_check"), "ok");
    EXPECT_NE(Query(data.Path() / "prefs.db", "SELECT count(*) FROM prefs"), "0")
        << "the frames' writes were kept";
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledRun, ::testing::Values(SIGTERM, SIGINT), [](const auto& info) {
    return std::string(info.param == SIGTERM ? "Terminate" : "Interrupt");
});

TEST(GameBinary, ANumberTooLargeForADoubleInAConfigurationAssetStopsTheGameNamingTheFile) {
    TempDir content;
    TempDir data;
    fs::copy(TAGALONG_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    // A double reaches about 1.8e308, so 1e400 has no value it could be read as. It is written as
    // plain text because a JSON object in memory could not hold the number either.
    Write(content.Path() / "DataConfig/Popularity Data Config.json", R"({"PopularityValue": 1e400})");
    const GameRun run = RunGame({"--frames", "200", "--content", content.Path(), "--data-dir", data.Path()});
    EXPECT_EQ(run.ExitStatus, 2) << run.Output;
    EXPECT_NE(run.Output.find("broken content: content/DataConfig/Popularity Data Config.json: field "
                              "'PopularityValue'"),
              std::string::npos)
        << run.Output;
}

TEST(GameBinary, StorageKeyOfTheWrongLengthStopsTheStartWithoutShowingTheKey) {
    TempDir data;
    // 26 bytes instead of 32, and unlike any ordinary text, so finding it in the log or a file
    // means that the game wrote it there.
    const std::string key = "not-the-right-length-9f3kq";
    const GameRun run =
        RunGame({"--frames", "200", "--data-dir", data.Path()}, {"TAGALONG_STORAGE_KEY=" + key});
    EXPECT_EQ(run.ExitStatus, 2) << run.Output;
    EXPECT_NE(run.Output.find("tagalong: the setting TAGALONG_STORAGE_KEY must be 32 bytes long"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(run.Output.find(key), std::string::npos) << run.Output;
    // Nor in any file the game left in the data folder.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(data.Path())) {
        if (file.is_regular_file()) {
            // Sized to the file and read in binary, so the search covers the whole of it, database
            // files with zero bytes included.
            std::string text(file.file_size(), '\0');
            std::ifstream(file.path(), std::ios::binary)
                .read(text.data(), static_cast<std::streamsize>(text.size()));
            EXPECT_EQ(text.find(key), std::string::npos) << file.path();
        }
    }
}

} // namespace
