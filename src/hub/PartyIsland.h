// The party island of the hub, made on the scene's party object as the last step of the
// hub's loading and ticked every frame while the hub runs. Its contestants, run and
// effects come with the party.
#pragma once

namespace engine {
class Transform;
}

class PartyIsland {
public:
    explicit PartyIsland(engine::Transform& baseObject) : m_baseObject(&baseObject) {}

    void Update() {}

private:
    engine::Transform* m_baseObject;
};
