#include "ui/UiClasses.h"

#include "frame/ClassFactory.h"
#include "ui/UiLayer.h"

void RegisterUiClasses(ClassFactory& factory) {
    factory.UiLayers.RegisterFallback<EmptyUiLayer>();
}
