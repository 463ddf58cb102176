/*
 * Reads both values afresh, so a key left out resets its field.
 */
#include "data/VersionDataConfig.h"

#include "engine/assets/FieldReader.h"

void VersionDataConfig::Load(const engine::FieldReader& fields) {
    Version = fields.GetOr("Version", 1);
    FirstHaveCandy = fields.GetOr("FirstHaveCandy", false);
}
