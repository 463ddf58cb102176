/*
 * Reads a dynamic label's configuration and rejects bad content at load, naming the field at
 * fault. It applies the same key and slot rules as the label's constructor, so a configuration
 * that loads also builds. Keys are read first, because the slot count is measured against them.
 */
#include "ui/UiDynamicLabelConfig.h"

#include "engine/assets/FieldReader.h"
#include "frame/GlobalStringConst.h"

#include <algorithm>

namespace {

// Takes a slot kind as a number or as a name. A name's position in the table becomes the enum
// value, so the table must keep the enum's order.
UiDynamicLabelTextType ReadType(const engine::FieldReader& fields, const nlohmann::json& element) {
    if (element.is_number_integer()) {
        const int value = element.get<int>();
        if (value >= 0 && value < static_cast<int>(UiDynamicLabelTextTypeNames.size())) {
            return static_cast<UiDynamicLabelTextType>(value);
        }
    } else if (element.is_string()) {
        const auto name = element.get<std::string>();
        const auto* found = std::ranges::find(UiDynamicLabelTextTypeNames, name);
        if (found != UiDynamicLabelTextTypeNames.end()) {
            return static_cast<UiDynamicLabelTextType>(found - UiDynamicLabelTextTypeNames.begin());
        }
    }
    // Out-of-range numbers, unknown names and other JSON types all end here. Fail must not return,
    // as there is no value to give back after it.
    fields.Fail("DynamicLabelTextTypeArray",
                "holds " + element.dump() + ", not one of floatText, intText, stringText, staticText");
}

} // namespace

void UiDynamicLabelConfig::Load(const engine::FieldReader& fields) {
    StaticLabelTextKeyArray = fields.Get<std::vector<std::string>>("StaticLabelTextKeyArray");
    // Needs its own test: with no keys the slot count check below would pass.
    if (StaticLabelTextKeyArray.empty()) {
        fields.Fail("StaticLabelTextKeyArray", "needs at least one key");
    }
    for (const std::string& key : StaticLabelTextKeyArray) {
        if (!GlobalStringConst::StaticLabelTextDic.contains(key)) {
            fields.Fail("StaticLabelTextKeyArray", "'" + key + "' is not a static label key");
        }
    }
    // Presence is tested first, since at() on a missing key would throw the JSON library's own
    // error instead of this one.
    if (!fields.Has("DynamicLabelTextTypeArray") ||
        !fields.Node().at("DynamicLabelTextTypeArray").is_array()) {
        fields.Fail("DynamicLabelTextTypeArray", "must be an array of slot kinds");
    }
    // Makes a second Load replace the slots instead of adding to them.
    DynamicLabelTextTypeArray.clear();
    for (const nlohmann::json& element : fields.Node().at("DynamicLabelTextTypeArray")) {
        DynamicLabelTextTypeArray.push_back(ReadType(fields, element));
    }
    // Two keys with no slot give 0 + 1 < 2 and fail; one key alone passes.
    if (DynamicLabelTextTypeArray.size() + 1 < StaticLabelTextKeyArray.size()) {
        fields.Fail("DynamicLabelTextTypeArray", "needs a slot between every two keys");
    }
    CacheLength = fields.Get<int>("CacheLength");
    if (CacheLength < 1) {
        fields.Fail("CacheLength", "must be at least 1");
    }
}
