// Asset bundles from the streaming-assets folder: load through the enciphered index,
// one callback per load, unload.
#include "engine/core/World.h"
#include "services/AssetBundleManager.h"
#include "services/DataStoreProcessor.h"
#include "support/GameHarness.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class Loader final : public engine::Behaviour {};

class AssetBundles : public ::testing::Test {
protected:
    void SetUp() override {
        game.FinishStartUp();
        AssetBundleManager::SetAssetBundlesPath(bundles.Path());
        const std::string json = R"({"rock_s":{"Name":"rock_s"},"rock_l":{"Name":"rock_l"}})";
        WriteBytes(bundles.Path() / (AssetBundleManager::GetMd5("rocks") + ".qvk"),
                   GlobalDataHelper::Encrypt(Bytes(json.begin(), json.end())));
        const std::string index =
            DataStoreProcessor::EncryptData(R"({"Prefab/Obstacle/rock_s.prefab":"rocks"})");
        std::ofstream(bundles.Path() / (AssetBundleManager::GetMd5("AssetMap") + ".txt")) << index;
        loader = game.World().CreateGameObject("Loader")->AddComponent<Loader>();
    }
    void TearDown() override { AssetBundleManager::SetAssetBundlesPath({}); }

    // Loads and steps until the callback came; returns how many callbacks came.
    int Load(const std::string& name, std::string& error) {
        int calls = 0;
        loader->StartRoutine(
            AssetBundleManager::LoadBundle(name, [&](const AssetBundle*, const std::string& e) {
                ++calls;
                error = e;
            }));
        game.Step(3);
        return calls;
    }

    GameHarness game;
    TempDir bundles;
    Loader* loader = nullptr;
};

TEST_F(AssetBundles, LoadsABundleAndItsAssetsThroughTheIndex) {
    EXPECT_EQ(AssetBundleManager::LoadAsset("Prefab/Obstacle/rock_s.prefab"), nullptr) << "not loaded yet";
    std::string error;
    EXPECT_EQ(Load("rocks", error), 1);
    EXPECT_TRUE(error.empty()) << error;
    const nlohmann::json* rock = AssetBundleManager::LoadAsset("Prefab/Obstacle/rock_s.prefab");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ((*rock)["Name"], "rock_s");
    EXPECT_EQ(AssetBundleManager::GetBundleNameFromAssetPath("Prefab/none"), std::nullopt);

    int calls = 0;
    loader->StartRoutine(AssetBundleManager::LoadBundle(
        "rocks", [&](const AssetBundle* bundle, const std::string&) { calls += bundle ? 1 : 100; }));
    EXPECT_EQ(calls, 1) << "a loaded bundle calls back at once";

    AssetBundleManager::UnloadBundle("rocks");
    EXPECT_EQ(AssetBundleManager::GetBundle("rocks"), nullptr);
    EXPECT_EQ(AssetBundleManager::LoadAsset("Prefab/Obstacle/rock_s.prefab"), nullptr);
}

TEST_F(AssetBundles, MissingOrDamagedBundleCallsBackOnceWithAnError) {
    std::string error;
    EXPECT_EQ(Load("nothing", error), 1);
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    WriteBytes(bundles.Path() / (AssetBundleManager::GetMd5("broken") + ".qvk"), Bytes(64, 0x5a));
    EXPECT_EQ(Load("broken", error), 1);
    EXPECT_EQ(error, "create assetbundle error:broken");
}

} // namespace
