/*
 * Pairs a configuration asset's parsed fields with its display name; Json must already be set.
 */
#include "data/Data.h"

#include "engine/assets/Resources.h"

engine::FieldReader DataConfigAsset::Reader() const {
    return engine::FieldReader(*Json, engine::Resources::DisplayName(Path));
}
