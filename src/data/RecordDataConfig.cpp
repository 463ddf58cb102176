/*
 * Turns the asset's rows into RecordDataConfigElement values, checking each name and length before
 * the row is kept.
 */
#include "data/RecordDataConfig.h"

#include "engine/assets/FieldReader.h"
#include "frame/GlobalStringConst.h"

void RecordDataConfig::Load(const engine::FieldReader& fields) {
    // Loading again replaces the earlier rows instead of adding to them.
    ConfigElementList.clear();
    for (const engine::FieldReader& row : fields.Elements("ConfigElementList")) {
        RecordDataConfigElement element;
        // RecordDataValueTypeNames follows the order of the enum, so IntValue stands for 0 and
        // IntArrayValue for 1.
        element.ValueType = row.GetEnum("ValueType", RecordDataValueTypeNames);
        element.ValueName = row.Get<std::string>("ValueName");
        // Checked here so that the error names the row; RecordDataElement's constructor would
        // otherwise throw from its own lookup of the name.
        if (!GlobalStringConst::RecordDataTypeDic.contains(element.ValueName)) {
            row.Fail("ValueName", "names no run-record slot '" + element.ValueName + "'");
        }
        element.NeedPersisted = row.Get<bool>("NeedPersisted");
        element.HasLowerBound = row.Get<bool>("HasLowerBound");
        element.HasUpperBound = row.Get<bool>("HasUpperBound");
        element.HasStringCache = row.Get<bool>("HasStringCache");
        element.ElementInitValue = row.Get<int>("ElementInitValue");
        element.ElementMaxValue = row.Get<int>("ElementMaxValue");
        element.ElementMinValue = row.Get<int>("ElementMinValue");
        element.ElementMaxLength = row.Get<int>("ElementMaxLength");
        if (element.ElementMaxLength < 1) {
            row.Fail("ElementMaxLength", "must be at least 1");
        }
        element.ElementNum = row.Get<int>("ElementNum");
        // Zero is accepted, which suits integer rows that have no list.
        if (element.ElementNum < 0) {
            row.Fail("ElementNum", "must not be negative");
        }
        ConfigElementList.push_back(std::move(element));
    }
}
