// The physics layers of a run. The runner's colliders (the leader's capsule, the animals, the
// monkey troop, the rock ride) are on the runner layer; the pick-ups and the near triggers of
// the obstacles are sensors, which meet the runner's colliders and nothing else, so that a
// charging bull takes no coin and a rock beside a crab does not wake it. The run-scene driver
// applies the table when its scene starts loading; templates name the layers by number.
#pragma once

namespace engine {
class Physics;
}

namespace RunLayers {

inline constexpr int Runner = 8;
inline constexpr int Sensor = 9;

void Apply(engine::Physics& physics);

} // namespace RunLayers
