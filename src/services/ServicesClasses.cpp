/*
 * Ties each service component's type to the name a scene can use for it. The entries go straight
 * to the engine's component registry, so the factory passed in is not used.
 */
#include "services/ServicesClasses.h"

#include "engine/core/ComponentRegistry.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/LocalNotificationManager.h"
#include "services/LocalizationManager.h"

void RegisterServicesClasses(ClassFactory& /*factory*/) {
    engine::ComponentRegistry::Register<LocalizationManager>("LocalizationManager");
    engine::ComponentRegistry::Register<AudioManager>("AudioManager");
    engine::ComponentRegistry::Register<AdManager>("AdManager");
    engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    engine::ComponentRegistry::Register<LocalNotificationManager>("LocalNotificationManager");
}
