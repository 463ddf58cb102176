#include "ui/UiClasses.h"

#include "frame/ClassFactory.h"
#include "ui/AppLoadingUiLayer.h"
#include "ui/LoadingUiLayer.h"
#include "ui/PopBgUiLayer.h"
#include "ui/UiLayer.h"

void RegisterUiClasses(ClassFactory& factory) {
    factory.UiLayers.Register<AppLoadingUiLayer>(static_cast<int>(UiLayerType::AppLoadingLayer));
    factory.UiLayers.Register<LoadingUiLayer>(static_cast<int>(UiLayerType::LoadingLayer));
    factory.UiLayers.Register<PopBgUiLayer>(static_cast<int>(UiLayerType::PopBgLayer));
    factory.UiLayers.RegisterFallback<EmptyUiLayer>();
}
