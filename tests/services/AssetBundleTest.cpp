// Asset bundles from the streaming-assets folder: load through the enciphered index that
// ships with the content, one callback per load, unload; what was handed out stays readable
// after an unload, and a damaged index names no bundle.
#include "engine/EngineFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "services/AssetBundleManager.h"
#include "services/DataStoreProcessor.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Follows an asset from its path to its JSON: the index in the content maps the path to a bundle
// name, the MD5 of that name gives the bundle's file, and LoadBundle reads the file into a table
// that LoadAsset then serves from. The base fixture writes both files enciphered and runs the load
// routines on a component, stepping frames until they finish. The derived suites reuse that
// set-up, one dropping a loaded bundle while its data is still held, the other overwriting the
// index with damaged text. The table and the bundles folder are static, so TearDown has to reset
// them.
constexpr const char* RockPath = "Prefab/Obstacle/rock_s.prefab";

// Binary mode keeps enciphered bytes from being changed by newline translation. The stream closes
// on return, so the file is complete when the next line reads it.
void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Computed before main runs, so GetMd5 has to work without a game.
const std::string IndexAsset = AssetBundleManager::GetMd5("AssetMap") + ".txt";

// Adds nothing of its own; it exists because a routine needs a component to run on.
class Loader final : public engine::Behaviour {};

// A game over a content folder of its own, with the rocks bundle in a bundles folder and an
// index naming it in the content.
class AssetBundles : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Test().AttachContext();
        AssetBundleManager::SetAssetBundlesPath(bundles.Path());
        // A bundle is one JSON object keyed by the asset's file name without folder or extension,
        // so "Prefab/Obstacle/rock_s.prefab" is found under "rock_s".
        const std::string json = R"({"rock_s":{"Name":"rock_s"},"rock_l":{"Name":"rock_l"}})";
        WriteBytes(bundles.Path() / (AssetBundleManager::GetMd5("rocks") + ".qvk"),
                   GlobalDataHelper::Encrypt(Bytes(json.begin(), json.end())));
        // The index goes through a different enciphering call than the bundle. It lists rock_s
        // alone, so rock_l can be reached just through the bundle itself.
        WriteContent(IndexAsset,
                     DataStoreProcessor::EncryptData(R"({"Prefab/Obstacle/rock_s.prefab":"rocks"})"));
        loader = World().CreateGameObject("Loader")->AddComponent<Loader>();
    }
    void TearDown() override {
        // Done before the base class closes the game. Setting the path also drops the loaded
        // bundles, so none of them reaches the next test.
        AssetBundleManager::SetAssetBundlesPath({});
        EngineTest::TearDown();
    }

    std::filesystem::path IndexFile() { return Engine().GetResources().Root() / IndexAsset; }

    // Loads and steps until the callback came; returns how many callbacks came.
    int Load(const std::string& name, std::string& error) {
        // The callback refers to these locals, so it has to come within the steps below. Returning
        // a count instead of a flag makes a repeated callback show as 2.
        int calls = 0;
        loader->StartRoutine(AssetBundleManager::LoadBundle(
            name, [&](std::shared_ptr<const AssetBundle>, const std::string& e) {
                ++calls;
                error = e;
            }));
        Step(3);
        return calls;
    }

    TempDir bundles;
    Loader* loader = nullptr;
};

TEST_F(AssetBundles, LoadsABundleAndItsAssetsThroughTheIndex) {
    // The index already names the bundle, but LoadAsset does not load one by itself.
    EXPECT_EQ(AssetBundleManager::LoadAsset(RockPath), nullptr) << "not loaded yet";
    std::string error;
    EXPECT_EQ(Load("rocks", error), 1);
    EXPECT_TRUE(error.empty()) << error;
    const std::shared_ptr<const nlohmann::json> rock = AssetBundleManager::LoadAsset(RockPath);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ((*rock)["Name"], "rock_s");
    EXPECT_EQ(AssetBundleManager::GetBundleNameFromAssetPath("Prefab/none"), std::nullopt);

    // Adds 1 for a call with a bundle and 100 for one without, so a total of 1 means exactly one
    // good callback. No frame is stepped before the check, so it must come from within
    // StartRoutine.
    int calls = 0;
    loader->StartRoutine(
        AssetBundleManager::LoadBundle("rocks", [&](std::shared_ptr<const AssetBundle> bundle,
                                                    const std::string&) { calls += bundle ? 1 : 100; }));
    EXPECT_EQ(calls, 1) << "a loaded bundle calls back at once";

    AssetBundleManager::UnloadBundle("rocks");
    EXPECT_EQ(AssetBundleManager::GetBundle("rocks"), nullptr);
    // The index still maps the path to "rocks"; the asset is gone because its bundle is.
    EXPECT_EQ(AssetBundleManager::LoadAsset(RockPath), nullptr);
}

// The index is read from the content alone: one left beside the bundles is not the game's.
TEST_F(AssetBundles, AnIndexMissingFromTheContentNamesNoBundleAndSaysWhichAsset) {
    // Copied before the original is removed, so a good index lies in the wrong folder and would be
    // found if the lookup searched there.
    std::filesystem::copy_file(IndexFile(), bundles.Path() / IndexAsset);
    std::filesystem::remove(IndexFile());
    // SetUp looked nothing up, and the index is read at the first lookup, so the message checked
    // below comes from the next line.
    engine::Log::Clear();
    EXPECT_EQ(AssetBundleManager::GetBundleNameFromAssetPath(RockPath), std::nullopt);
    EXPECT_TRUE(engine::Log::Contains("the asset index content/" + IndexAsset + " is missing"));
}

// LoadBundle takes the bundle name directly, so neither name needs an index entry. "nothing" has
// no file at all, while "broken" has one whose 64 bytes never went through Encrypt; the two give
// different errors.
TEST_F(AssetBundles, MissingOrDamagedBundleCallsBackOnceWithAnError) {
    std::string error;
    EXPECT_EQ(Load("nothing", error), 1);
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    WriteBytes(bundles.Path() / (AssetBundleManager::GetMd5("broken") + ".qvk"), Bytes(64, 0x5a));
    EXPECT_EQ(Load("broken", error), 1);
    EXPECT_EQ(error, "create assetbundle error:broken");
}

// What a holder took from a bundle, read after the table let the bundle go.
struct Forgetting {
    const char* Name;
    // Runs between taking the data and reading it again.
    std::function<void()> Forget;
    friend void PrintTo(const Forgetting& f, std::ostream* os) { *os << f.Name; }
};

class AssetsOutliveTheirBundle : public AssetBundles, public ::testing::WithParamInterface<Forgetting> {};

TEST_P(AssetsOutliveTheirBundle, WhatWasHandedOutStaysReadable) {
    std::string error;
    ASSERT_EQ(Load("rocks", error), 1) << error;
    const std::shared_ptr<const nlohmann::json> asset = AssetBundleManager::LoadAsset(RockPath);
    ASSERT_NE(asset, nullptr);
    std::function<std::string()> readKept;
    // The bundle is already loaded, so the callback fills readKept at once and no step is needed.
    loader->StartRoutine(AssetBundleManager::LoadBundle(
        "rocks", [&](std::shared_ptr<const AssetBundle> bundle, const std::string&) {
            // Captures the shared pointer by value; this copy is what keeps the bundle alive once
            // the table lets go of it.
            readKept = [bundle] {
                return bundle->Name + ":" + bundle->Assets.at("rock_l").at("Name").get<std::string>();
            };
        }));
    // Calling an empty std::function would throw, so the test stops here if the callback never
    // came.
    ASSERT_TRUE(readKept);

    GetParam().Forget();

    // Proves the table really let go; otherwise the reads below would show nothing about lifetime.
    EXPECT_EQ(AssetBundleManager::GetBundle("rocks"), nullptr);
    EXPECT_EQ((*asset)["Name"], "rock_s");
    EXPECT_EQ(readKept(), "rocks:rock_l");
}

INSTANTIATE_TEST_SUITE_P(Forget, AssetsOutliveTheirBundle,
                         ::testing::Values(Forgetting{"UnloadBundle",
                                                      [] { AssetBundleManager::UnloadBundle("rocks"); }},
                                           Forgetting{"SetAssetBundlesPath",
                                                      [] {
                                                          // Any other folder will do: changing the path is
                                                          // what empties the table.
                                                          AssetBundleManager::SetAssetBundlesPath(
                                                              std::filesystem::temp_directory_path());
                                                      }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// An index file's text, written enciphered as the game stores it or as it is, and then
// cut to its first `Kept` characters.
struct DamagedIndex {
    const char* Name;
    std::string Text;
    bool Enciphered;
    // The default keeps the whole text, as substr stops at the end of the string.
    std::size_t Kept = std::string::npos;
    friend void PrintTo(const DamagedIndex& d, std::ostream* os) { *os << d.Name; }
};

class DamagedAssetIndex : public AssetBundles, public ::testing::WithParamInterface<DamagedIndex> {};

TEST_P(DamagedAssetIndex, NamesNoBundleAndSaysOnceWhichFile) {
    const DamagedIndex& index = GetParam();
    // Replaces the good index from SetUp before the first lookup has read it.
    WriteContent(
        IndexAsset,
        (index.Enciphered ? DataStoreProcessor::EncryptData(index.Text) : index.Text).substr(0, index.Kept));
    engine::Log::Clear();
    // Two lookups against one log line in the end: the failure has to be remembered, not met and
    // reported afresh each time.
    std::optional<std::string> first;
    std::optional<std::string> second;
    // Errors from deciphering or parsing must end as an empty result and not reach the caller as
    // exceptions.
    ASSERT_NO_THROW(first = AssetBundleManager::GetBundleNameFromAssetPath(RockPath));
    ASSERT_NO_THROW(second = AssetBundleManager::GetBundleNameFromAssetPath(RockPath));
    EXPECT_EQ(first, std::nullopt);
    EXPECT_EQ(second, std::nullopt);
    EXPECT_EQ(AssetBundleManager::LoadAsset(RockPath), nullptr);
    EXPECT_EQ(engine::Log::Count(IndexFile().string()), 1u);
}

// The rows fail at different stages: text that does not decipher, deciphered text that is not
// complete JSON, and valid JSON of the wrong shape or value type. In the last row 4098 padding
// characters stand against two of data, so a decoded length found by subtracting the padding, 4100
// / 4 * 3 - 4098, would fall below zero.
INSTANTIATE_TEST_SUITE_P(
    Index, DamagedAssetIndex,
    ::testing::Values(DamagedIndex{"Empty", "", false},
                      DamagedIndex{"TruncatedJson", R"({"Prefab/Obstacle/rock_s.prefab":"ro)", true},
                      DamagedIndex{"NotEnciphered", R"({"Prefab/Obstacle/rock_s.prefab":"rocks"})", false},
                      DamagedIndex{"CipherTextCutShort", R"({"Prefab/Obstacle/rock_s.prefab":"rocks"})", true,
                                   24},
                      DamagedIndex{"ListInsteadOfObject", R"(["Prefab/Obstacle/rock_s.prefab"])", true},
                      DamagedIndex{"NumberForABundleName", R"({"Prefab/Obstacle/rock_s.prefab":7})", true},
                      DamagedIndex{"AllPadding", "========", false},
                      DamagedIndex{"PaddingLongerThanTheText", "AA==" + std::string(4096, '='), false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
