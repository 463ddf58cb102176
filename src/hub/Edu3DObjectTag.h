// What a hub object is to the touch picking: a character, a coin pile, an island or a
// vending machine, and its id (the island's theme, 9 for the party island, a character's
// id). Scene data; a character slot's is set by its container.
#pragma once

#include "engine/core/Component.h"
#include "frame/types/Edu3DObjectType.h"

namespace engine {
class FieldReader;
}

class Edu3DObjectTag final : public engine::Component {
public:
    // "ObjectType" (by number or name; "Type" names the component in scene files) and "Id".
    void Load(const engine::FieldReader& fields);

    Edu3DObjectType Type = Edu3DObjectType::Character;
    int Id = -1;
};
