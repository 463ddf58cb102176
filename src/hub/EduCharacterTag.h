// The character a hub slot shows, set in the hub scene; read by the slot's container.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class FieldReader;
}

class EduCharacterTag final : public engine::Component {
public:
    // "CharacterId".
    void Load(const engine::FieldReader& fields);

    int CharacterId = -1;
};
