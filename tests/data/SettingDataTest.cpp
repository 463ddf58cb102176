// The settings record: missing settings written back at load, low quality forced at every
// start, properties that change memory until Save, and the steering units.
#include "data/SettingData.h"

#include "data/DataTestEngine.h"
#include "engine/assets/ContentError.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Builds a settings configuration by pairing each initial value with the type name at the same
// position, so tests can choose the values or leave the last ones out. The tests then follow a
// setting from configuration to store to memory: loading fills in and writes back, a property
// changes memory, and Save stores it. Quality is the exception, since loading overrides it.
nlohmann::json SettingConfig(const std::vector<int>& initValues) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < initValues.size(); ++i) {
        list.push_back({{"Type", SettingParameterTypeNames[i]}, {"InitValue", initValues[i]}});
    }
    return {{"ConfigElementList", list}};
}

TEST(SettingData, AFreshStoreGetsTheConfiguredSettingsWrittenAtLoadWithLowQuality) {
    DataTestEngine data;
    const nlohmann::json json = SettingConfig({1, 0, 1, 2});
    const DataConfigAsset asset = DataTestEngine::Made(json);
    const SettingData setting(&asset);
    // The third value is configured as 1 but stored as 0, so the forced low quality reaches the
    // store and not only memory.
    const std::vector<int> stored = {1, 0, 0, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(data.Prefs().GetInt("SettingParameter" + std::to_string(i), -1), stored[i]) << i;
    }
    EXPECT_TRUE(setting.OpenSound());
    EXPECT_FALSE(setting.OpenMusic());
    EXPECT_EQ(setting.QualityType(), CustomQualityType::LowQuality);
    EXPECT_EQ(setting.HandleType(), HandleType::High);
}

TEST(SettingData, StoredSettingsWinExceptQualityWhichComesBackLow) {
    DataTestEngine data;
    {
        const DataConfigAsset asset = data.Shipped("DataConfig/Setting Data Config");
        SettingData setting(&asset);
        setting.SetOpenSound(false);
        setting.SetQualityType(CustomQualityType::HighQuality);
        setting.SetHandleType(HandleType::Low);
        // The 1 was written at load; sound is already off in memory at this point.
        EXPECT_EQ(data.Prefs().GetInt("SettingParameter0"), 1) << "a property changes memory only";
        setting.Save();
        EXPECT_EQ(data.Prefs().GetInt("SettingParameter2"), 1);
    }
    data.Restart();
    const DataConfigAsset asset = data.Shipped("DataConfig/Setting Data Config");
    const SettingData setting(&asset);
    EXPECT_FALSE(setting.OpenSound());
    EXPECT_EQ(setting.HandleType(), HandleType::Low);
    EXPECT_EQ(setting.QualityType(), CustomQualityType::LowQuality);
    // High quality was saved as 1, and building the second record put it back to 0 without a Save.
    EXPECT_EQ(data.Prefs().GetInt("SettingParameter2", -1), 0);
}

TEST(SettingData, SteeringUnitsFollowTheHandleSetting) {
    // A handle value outside the enum, such as 7, steers like value 0.
    const std::vector<std::pair<int, float>> cases = {{0, 300.0f}, {1, 250.0f}, {2, 200.0f}, {7, 300.0f}};
    for (const auto& [handle, unit] : cases) {
        EXPECT_EQ(SettingData::SteeringUnitOf(static_cast<HandleType>(handle)), unit) << handle;
    }
}

TEST(SettingData, AConfigurationWithoutFourSettingsStopsLoading) {
    DataTestEngine data;
    // Three entries leave the last setting without a row, which is an error and not a reason for a
    // default.
    const nlohmann::json json = SettingConfig({1, 1, 0});
    const DataConfigAsset asset = DataTestEngine::Made(json);
    EXPECT_THROW(SettingData setting(&asset), engine::ContentError);
}

} // namespace
