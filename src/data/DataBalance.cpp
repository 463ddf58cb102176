#include "data/DataBalance.h"

#include "engine/assets/FieldReader.h"

void DataBalance::Load(const engine::FieldReader& fields) {
    FirstStartCharacter = fields.Get<int>("FirstStartCharacter");
    FirstStartThemeType = fields.Get<int>("FirstStartThemeType");
}
