/*
 * Fills the hub's two tag components from their scene fields, with -1 for an id the scene leaves
 * out.
 */
#include "engine/assets/FieldReader.h"
#include "hub/Edu3DObjectTag.h"
#include "hub/EduCharacterTag.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> Edu3DObjectTypeNames = {"Character", "CollectCoin", "Island",
                                                                  "VendingMachine"};

} // namespace

void Edu3DObjectTag::Load(const engine::FieldReader& fields) {
    // An absent ObjectType gives the enum's value 0; a name's result is cast directly, so the name
    // table follows the enum's order.
    Type = static_cast<Edu3DObjectType>(
        fields.Has("ObjectType") ? fields.GetEnum("ObjectType", Edu3DObjectTypeNames) : 0);
    Id = fields.GetOr<int>("Id", -1);
}

void EduCharacterTag::Load(const engine::FieldReader& fields) {
    CharacterId = fields.GetOr<int>("CharacterId", -1);
}
