#include "hub/HubClasses.h"

#include "engine/core/ComponentRegistry.h"
#include "hub/EduManager.h"

void RegisterHubClasses(ClassFactory& /*factory*/) {
    engine::ComponentRegistry::Register<EduManager>("EduManager");
}
