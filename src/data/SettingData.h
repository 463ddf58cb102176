// The settings record (data record 0): sound, music, graphics quality and steering
// sensitivity. Loading writes missing settings back at once and forces low quality; the
// sound, music, quality and steering switches set a property and then Save.
#pragma once

#include "data/CustomQualityType.h"
#include "data/Data.h"
#include "data/HandleType.h"
#include "data/SettingDataConfig.h"
#include "data/SettingParameterType.h"

#include <array>

class SettingData final : public Data {
public:
    static constexpr int ParameterCount = static_cast<int>(SettingParameterType::SettingParameterTypeCount);

    explicit SettingData(const DataConfigAsset* config);

    // Setting a property changes memory only; Save writes.
    bool OpenSound() const { return Parameter(SettingParameterType::SettingOpenSound) > 0; }
    void SetOpenSound(bool open) {
        SetSettingParameter(SettingParameterType::SettingOpenSound, open ? 1 : 0);
    }
    bool OpenMusic() const { return Parameter(SettingParameterType::SettingOpenMusic) > 0; }
    void SetOpenMusic(bool open) {
        SetSettingParameter(SettingParameterType::SettingOpenMusic, open ? 1 : 0);
    }
    CustomQualityType QualityType() const;
    void SetQualityType(CustomQualityType quality);
    ::HandleType HandleType() const;
    void SetHandleType(::HandleType handle);

    // Screen pixels of drag per unit of movement for a steering setting: 250 for Middle,
    // 200 for High, 300 for any other value.
    static float SteeringUnitOf(::HandleType handle);

    void SetSettingParameter(SettingParameterType type, int value);
    int GetSettingParameter(SettingParameterType type) const { return Parameter(type); }

    // Writes the four "SettingParameter" keys.
    void Save() override;
    // Loads again like the constructor, without forcing the quality.
    void Reset() override;

private:
    int Parameter(SettingParameterType type) const;
    // Each stored setting, or its configured initial value, which is written at once.
    void LoadParameters();

    std::array<int, ParameterCount> m_settingParameterArray{};
    // The record's asset read into its own configuration class.
    SettingDataConfig m_config;
};
