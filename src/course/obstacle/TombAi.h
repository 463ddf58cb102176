// The tomb's AI: a tomb waits until its stone has come into a camera's sight, and once the
// stone is out of sight again (the runner has passed it) it leaves the shelter and goes back
// to the Decorate pool. A tomb that is never seen stays until the scene or a replay clears
// it. Its package raises the stone on spawn and makes this AI once per copy.
#pragma once

#include "engine/core/Handle.h"
#include "run/ai/Ai.h"

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

class TombAi final : public Ai {
public:
    explicit TombAi(PrefabElement* element);

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override { m_start = false; }

    bool Started() const { return m_start; }

private:
    void ReadParts();

    engine::Handle<engine::GameObject> m_tomb;
    engine::Handle<engine::MeshRenderer> m_tombRenderer;
    bool m_start = false;
};
