/*
 * Registers six component types with the engine's ComponentRegistry, each under its own class
 * name.
 */
#include "frame/FrameClasses.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/Destroy.h"
#include "frame/dev/DebugManager.h"
#include "frame/dev/EditorTool.h"
#include "frame/dev/LightMapTest.h"
#include "frame/dev/PlayerController.h"
#include "frame/dev/Test1.h"

// The factory goes unused because the registry is reached through static calls. Scene files refer
// to these name strings, so changing one breaks the scenes that hold it.
void RegisterFrameClasses(ClassFactory& /*factory*/) {
    engine::ComponentRegistry::Register<Destroy>("Destroy");
    engine::ComponentRegistry::Register<DebugManager>("DebugManager");
    engine::ComponentRegistry::Register<EditorTool>("EditorTool");
    engine::ComponentRegistry::Register<Test1>("Test1");
    engine::ComponentRegistry::Register<PlayerController>("PlayerController");
    engine::ComponentRegistry::Register<LightMapTest>("LightMapTest");
}
