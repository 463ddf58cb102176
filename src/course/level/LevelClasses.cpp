/*
 * Ties the scene name "LevelConfigManager" to its class in the engine's component registry.
 */
#include "course/level/LevelClasses.h"

#include "course/level/LevelConfigManager.h"
#include "engine/core/ComponentRegistry.h"

void RegisterLevelClasses(ClassFactory& /*factory*/) {
    engine::ComponentRegistry::Register<LevelConfigManager>("LevelConfigManager");
}
