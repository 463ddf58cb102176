// The version record: a fresh store counts as a rise from version 0, an older stored
// version is raised and remembered as the last one, and a current one is left alone.
#include "data/VersionData.h"

#include "data/DataTestEngine.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Runs the record twice over one store: the first load finds no keys and saves, and the second,
// after a restart, must find the version already current.
TEST(VersionData, AFreshStoreIsAVersionRiseFromZero) {
    DataTestEngine data;
    {
        const DataConfigAsset asset = data.Shipped("DataConfig/Version Data Config");
        VersionData version(&asset);
        EXPECT_TRUE(version.FirstChangeVersion());
        // The expected values are read from the shipped configuration, so raising its version does
        // not break the test.
        EXPECT_EQ(version.Version(), (*asset.Json)["Version"].get<int>());
        EXPECT_EQ(version.LastVersion(), 0);
        EXPECT_EQ(version.TransPopularityLevel(), 0);
        EXPECT_EQ(version.FirstHasCandy(), (*asset.Json)["FirstHaveCandy"].get<bool>());
        EXPECT_FALSE(data.Prefs().HasKey("GameDataVersion")) << "written only by the save";
        // The setter changes the record in memory; the save is what carries the 3 over the restart
        // below.
        version.SetTransPopularityLevel(3);
        version.Save();
    }
    data.Restart();
    const DataConfigAsset asset = data.Shipped("DataConfig/Version Data Config");
    const VersionData version(&asset);
    EXPECT_FALSE(version.FirstChangeVersion());
    // The last version was saved as 0 and stays 0, since a load without a rise does not move it.
    EXPECT_EQ(version.LastVersion(), 0);
    EXPECT_EQ(version.TransPopularityLevel(), 3);
}

TEST(VersionData, TheStoredVersionIsRaisedOnlyWhenBelowTheConfiguredOne) {
    struct Case {
        std::optional<int> StoredVersion;
        std::optional<int> StoredLast;
        int Configured;
        int Version;
        int Last;
        bool Rise;
    };
    // An empty optional leaves its key out of the store. In the fourth row, stored 1 meets
    // configured 3: the version becomes 3 and the last version 1, replacing the 0. In the fifth,
    // stored 5 is above 3, so both stored values stay and there is no rise.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, 1, 1, 0, true},
        {1, 0, 1, 1, 0, false},
        {2, 1, 2, 2, 1, false},
        {1, 0, 3, 3, 1, true},
        {5, 4, 3, 5, 4, false},
    };
    for (const Case& c : cases) {
        // A new engine for each row keeps the keys of one case out of the next.
        DataTestEngine data;
        if (c.StoredVersion) {
            data.Prefs().SetInt("GameDataVersion", *c.StoredVersion);
        }
        if (c.StoredLast) {
            data.Prefs().SetInt("GameDataLastVersion", *c.StoredLast);
        }
        const nlohmann::json json = {{"Version", c.Configured}, {"FirstHaveCandy", true}};
        const DataConfigAsset asset = DataTestEngine::Made(json);
        const VersionData version(&asset);
        EXPECT_EQ(version.Version(), c.Version) << c.StoredVersion.value_or(-1) << " → " << c.Configured;
        EXPECT_EQ(version.LastVersion(), c.Last) << c.StoredVersion.value_or(-1) << " → " << c.Configured;
        EXPECT_EQ(version.FirstChangeVersion(), c.Rise)
            << c.StoredVersion.value_or(-1) << " → " << c.Configured;
        EXPECT_TRUE(version.FirstHasCandy());
    }
}

TEST(VersionData, TheSaveWritesTheFourKeys) {
    DataTestEngine data;
    // The key starts at 1 so that the 0 expected at the end can only come from the save. The
    // configuration below leaves out "FirstHaveCandy", which the load must accept.
    data.Prefs().SetInt("FirstHasCandy", 1);
    const nlohmann::json json = {{"Version", 2}};
    const DataConfigAsset asset = DataTestEngine::Made(json);
    VersionData version(&asset);
    version.SetFirstHasCandy(false);
    version.SetTransPopularityLevel(4);
    version.Save();
    EXPECT_EQ(data.Prefs().GetInt("GameDataVersion"), 2);
    // The default of -1 tells a written 0 from a key that was never saved.
    EXPECT_EQ(data.Prefs().GetInt("GameDataLastVersion", -1), 0);
    EXPECT_EQ(data.Prefs().GetInt("GameDataTransPopularityLevel"), 4);
    EXPECT_EQ(data.Prefs().GetInt("FirstHasCandy", -1), 0);
}

} // namespace
