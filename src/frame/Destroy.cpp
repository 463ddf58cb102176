/*
 * Books the removal once, on waking, so lifetime must be loaded by then.
 */
#include "frame/Destroy.h"

#include "engine/core/World.h"

void Destroy::Awake() {
    GetGameObject()->GetWorld().Destroy(GetGameObject(), lifetime);
}
