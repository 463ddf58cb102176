/*
 * Gives the sensor layer its whole collision row, switching on the runner layer alone.
 */
#include "run/RunLayers.h"

#include "engine/physics/Physics.h"

namespace RunLayers {

void Apply(engine::Physics& physics) {
    for (int layer = 0; layer < engine::Physics::LayerCount; ++layer) {
        physics.SetLayerCollision(Sensor, layer, layer == Runner);
    }
}

} // namespace RunLayers
