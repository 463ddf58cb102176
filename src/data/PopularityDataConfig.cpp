/*
 * Takes the starting popularity from the asset, or 200 without one.
 */
#include "data/PopularityDataConfig.h"

#include "engine/assets/FieldReader.h"

void PopularityDataConfig::Load(const engine::FieldReader& fields) {
    PopularityValue = fields.GetOr("PopularityValue", 200);
}
