// The tomb's AI: a tomb waits until its stone has come into a camera's sight, and once the
// stone is out of sight again (the runner has passed it) it leaves the shelter and goes back
// to the Decorate pool. A tomb no camera ever sees goes back once the runner has left it
// ReturnDistance behind, as the items do, so that its fixed pool never runs dry. Its package
// raises the stone on spawn and makes this AI once per copy.
#pragma once

#include "engine/core/Handle.h"
#include "run/ai/Ai.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine

class TombAi final : public Ai {
public:
    static constexpr float ReturnDistance = 100.0f;

    explicit TombAi(PrefabElement* element);

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }

    bool Started() const { return m_start; }

private:
    void ReadParts();
    void ReturnToPool();

    engine::Handle<engine::GameObject> m_tomb;
    engine::Handle<engine::MeshRenderer> m_tombRenderer;
    engine::Handle<engine::Transform> m_leader;
    bool m_start = false;
};
