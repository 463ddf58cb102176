// The contacts of the beasts that wake by a near trigger, the shark and the mammoth (on the
// body child of their templates): a character it meets is reported with the beast's id, and
// a thrown item, a monkey buff or a dinosaur's rock kills it. The id is the template's own.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class FieldReader;
} // namespace engine

class BeastCollider : public engine::Behaviour {
public:
    // Scene field "ObjectId".
    void Load(const engine::FieldReader& fields);
    void OnCollisionEnter(engine::Collider* other) override { OnContact(other); }
    void OnTriggerEnter(engine::Collider* other) override { OnContact(other); }

    int ObjectId = 0;

protected:
    // The beast's two messages: a character met, and the beast killed.
    struct Messages {
        void (*MetCharacter)(int id, engine::Collider* collider);
        void (*Dead)(int id);
    };
    explicit BeastCollider(Messages messages) : m_messages(messages) {}

private:
    void OnContact(engine::Collider* other);

    Messages m_messages;
};

class SharkCollider final : public BeastCollider {
public:
    SharkCollider();
};

class MammothCollider final : public BeastCollider {
public:
    MammothCollider();
};
