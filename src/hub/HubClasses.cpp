#include "hub/HubClasses.h"

#include "engine/core/ComponentRegistry.h"
#include "hub/Edu3DObjectTag.h"
#include "hub/EduCharacterTag.h"
#include "hub/EduManager.h"

void RegisterHubClasses(ClassFactory& /*factory*/) {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<EduManager>("EduManager");
    ComponentRegistry::Register<Edu3DObjectTag>("Edu3DObjectTag");
    ComponentRegistry::Register<EduCharacterTag>("EduCharacterTag");
}
