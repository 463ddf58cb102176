// The weather volume and the daylight: each island has its own weather template (which
// also carries the island's fog and ambient light); the scene's "Directional Light" stops
// its day animation and shines with the island's intensity.
#pragma once

#include "course/theme/PoolThemeElement.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/render/Light.h"

class WeatherThemeElement final : public PoolThemeElement {
public:
    // Finds "Directional Light" and stops its animator; a scene without one is logged.
    explicit WeatherThemeElement(const ThemeElementConfig& config);
    void UpdateTheme(int newTheme) override;

private:
    void StopDayLight();

    engine::Handle<engine::Light> m_light;
    engine::Handle<engine::Animator> m_animator;
};
