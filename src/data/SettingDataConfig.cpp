/*
 * Fills the list with the initial values in the asset's own row order, replacing what an earlier
 * load left.
 */
#include "data/SettingDataConfig.h"

#include "engine/assets/FieldReader.h"

void SettingDataConfig::Load(const engine::FieldReader& fields) {
    ConfigElementList.clear();
    for (const engine::FieldReader& entry : fields.Elements("ConfigElementList")) {
        SettingDataConfigElement element;
        element.Type = static_cast<SettingParameterType>(entry.GetEnum("Type", SettingParameterTypeNames));
        element.InitValue = entry.Get<int>("InitValue");
        ConfigElementList.push_back(element);
    }
    // Only the number of entries is checked here; surplus entries are kept.
    if (ConfigElementList.size() < SettingParameterTypeNames.size()) {
        fields.Fail("ConfigElementList", "needs an entry for each of the four settings");
    }
}
