// The base of the screens: each is built from its layer configuration by the class
// factory at start-up and shown, hidden and ticked by the screen manager. EmptyUiLayer
// fills slots that hold no screen.
#pragma once

#include "frame/types/UiLayerType.h"

struct UiLayerConfig {
    UiLayerType Type = UiLayerType::UiLayerTypeCount;
};

class UiLayer {
public:
    explicit UiLayer(const UiLayerConfig& config) : m_config(config) {}
    virtual ~UiLayer() = default;
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Update() {}
    const UiLayerConfig& Config() const { return m_config; }

private:
    UiLayerConfig m_config;
};

class EmptyUiLayer final : public UiLayer {
public:
    using UiLayer::UiLayer;
};
