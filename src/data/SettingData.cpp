/*
 * Holds the settings as an array of integers indexed by SettingParameterType, each stored under
 * its own numbered key. LoadParameters fills the array from the store, or from the configuration
 * for a key that is absent. The typed getters and setters are casts around Parameter and
 * SetSettingParameter, which check the index. Setters change memory only, so a choice reaches the
 * store once Save writes it.
 */
#include "data/SettingData.h"

#include "data/SecurityPlayerPrefs.h"

#include <stdexcept>
#include <string>

namespace {

std::string KeyOf(int index) {
    // Index 0 gives "SettingParameter0". The number is the enum value, so reordering
    // SettingParameterType would make stored settings change places.
    return "SettingParameter" + std::to_string(index);
}

} // namespace

SettingData::SettingData(const DataConfigAsset* config) : Data(config) {
    m_config.Load(Data::m_config->Reader());
    LoadParameters();
    // Every start begins at low quality, whatever was stored.
    const int quality = static_cast<int>(SettingParameterType::SettingCustomQuality);
    // Set after LoadParameters, which would otherwise put the stored quality back.
    m_settingParameterArray[quality] = static_cast<int>(CustomQualityType::LowQuality);
    SecurityPlayerPrefs::SetInt(KeyOf(quality), m_settingParameterArray[quality]);
}

CustomQualityType SettingData::QualityType() const {
    return static_cast<CustomQualityType>(Parameter(SettingParameterType::SettingCustomQuality));
}

void SettingData::SetQualityType(CustomQualityType quality) {
    SetSettingParameter(SettingParameterType::SettingCustomQuality, static_cast<int>(quality));
}

HandleType SettingData::HandleType() const {
    // Inside the class the name HandleType means this method, so the type needs the leading "::".
    return static_cast<::HandleType>(Parameter(SettingParameterType::SettingHandle));
}

void SettingData::SetHandleType(::HandleType handle) {
    SetSettingParameter(SettingParameterType::SettingHandle, static_cast<int>(handle));
}

float SettingData::SteeringUnitOf(::HandleType handle) {
    switch (handle) {
    case ::HandleType::Middle:
        return 250.0f;
    case ::HandleType::High:
        return 200.0f;
    // A stored number is cast without a range check, so this also answers for values that name no
    // handle type.
    default:
        return 300.0f;
    }
}

void SettingData::SetSettingParameter(SettingParameterType type, int value) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= ParameterCount) {
        throw std::out_of_range("no setting " + std::to_string(index));
    }
    m_settingParameterArray[static_cast<std::size_t>(index)] = value;
}

void SettingData::Save() {
    for (int i = 0; i < ParameterCount; ++i) {
        SecurityPlayerPrefs::SetInt(KeyOf(i), m_settingParameterArray[static_cast<std::size_t>(i)]);
    }
}

void SettingData::Reset() {
    LoadParameters();
}

int SettingData::Parameter(SettingParameterType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= ParameterCount) {
        throw std::out_of_range("no setting " + std::to_string(index));
    }
    return m_settingParameterArray[static_cast<std::size_t>(index)];
}

void SettingData::LoadParameters() {
    for (int i = 0; i < ParameterCount; ++i) {
        const std::string key = KeyOf(i);
        int& parameter = m_settingParameterArray[static_cast<std::size_t>(i)];
        if (SecurityPlayerPrefs::HasKey(key)) {
            parameter = SecurityPlayerPrefs::GetInt(key);
        } else {
            // Row i belongs to parameter i, and its value is stored at once, so the key exists
            // from the next load on.
            parameter = m_config.ConfigElementList[static_cast<std::size_t>(i)].InitValue;
            SecurityPlayerPrefs::SetInt(key, parameter);
        }
    }
}
