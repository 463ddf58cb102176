/*
 * Swaps the weather template through the base class and sets the scene light's intensity for the
 * island. The constructor finds the light and its animator once and keeps handles, which are
 * checked at each use, so a scene without them still gets its weather.
 */
#include "course/theme/WeatherThemeElement.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/GlobalFloatConst.h"
#include "frame/context/GameContext.h"

#include <cstddef>

namespace {

constexpr const char* LightName = "Directional Light";

} // namespace

WeatherThemeElement::WeatherThemeElement(const ThemeElementConfig& config) : PoolThemeElement(config) {
    if (engine::GameObject* light = GameContext::Current().Engine().GetWorld().Find(LightName)) {
        m_light = light->GetComponent<engine::Light>();
        m_animator = light->GetComponent<engine::Animator>();
    }
    if (!m_light) {
        engine::Log::Error("theme element '" + m_config.Name + "': the scene has no light named '" +
                           LightName + "'");
    }
    StopDayLight();
}

void WeatherThemeElement::UpdateTheme(int newTheme) {
    // Read before the swap, so an island without an intensity throws while weather and light still
    // match.
    const float intensity = GlobalFloatConst::LightIntensity.at(static_cast<std::size_t>(newTheme));
    SwapPrefab(newTheme, false);
    // Stopped again before the intensity is set, since a running animator could overwrite it.
    StopDayLight();
    if (engine::Light* light = m_light.Get()) {
        light->SetIntensity(intensity);
    }
}

void WeatherThemeElement::StopDayLight() {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetEnabled(false);
    }
}
