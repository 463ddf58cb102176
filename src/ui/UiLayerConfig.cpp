/*
 * Reads the layer list and tracks the types met in a bitset, one bit per type, so that a repeated
 * type and a missing one both fail the load.
 */
#include "ui/UiLayerConfig.h"

#include "engine/assets/FieldReader.h"

#include <bitset>

void UiConifg::Load(const engine::FieldReader& fields) {
    LayerList.clear();
    std::bitset<static_cast<int>(UiLayerType::UiLayerTypeCount)> seen;
    for (const engine::FieldReader& entry : fields.Elements("LayerList")) {
        UiLayerConfig config;
        config.LayerName = entry.GetOr<std::string>("LayerName", "");
        const int type = entry.GetEnum("Type", UiLayerTypeNames);
        if (seen.test(static_cast<std::size_t>(type))) {
            entry.Fail("Type", "names layer " + std::to_string(type) + " a second time");
        }
        seen.set(static_cast<std::size_t>(type));
        config.Type = static_cast<UiLayerType>(type);
        // Only the path is known here; LayerTransform stays null until UiManager::FirstInitUi
        // resolves it.
        config.LayerPath = entry.Get<std::string>("LayerTransform");
        config.IsPopLayer = entry.GetOr("IsPopLayer", false);
        LayerList.push_back(std::move(config));
    }
    // Repeats have failed already, so the count is of distinct types: 19 means one is missing.
    if (!seen.all()) {
        fields.Fail("LayerList",
                    "must hold every layer type 0 to 19 once, but has " + std::to_string(seen.count()));
    }
}
