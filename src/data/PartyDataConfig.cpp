/*
 * Reads the number of sponsor ids, 9 when the field is absent.
 */
#include "data/PartyDataConfig.h"

#include "engine/assets/FieldReader.h"

void PartyDataConfig::Load(const engine::FieldReader& fields) {
    MaxAdIdNumber = fields.GetOr("MaxAdIdNumber", 9);
}
