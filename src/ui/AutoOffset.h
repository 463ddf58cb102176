// A scene component that shifts its object from where it woke by an offset the screens
// choose (the party's ad panel, the score screen); screens pick the objects by GroupId.
// Offsets do not add up: each is taken from the starting position.
#pragma once

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {
class FieldReader;
}

class AutoOffset final : public engine::Behaviour {
public:
    // "IsAdd" (bool), "GroupId" (int).
    void Load(const engine::FieldReader& fields);

    void Awake() override { InitCache(); }
    // Local position = starting position + offset (IsAdd) or - offset; the starting
    // position is taken first if the object has not woken yet.
    void Offset(const glm::vec3& offset);

    bool IsAdd = false;
    int GroupId = 0;

private:
    void InitCache();

    bool m_initCache = false;
    glm::vec3 m_oriLocalPosition{0.0f};
};
