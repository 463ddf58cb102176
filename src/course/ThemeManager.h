// Run manager 0: restyles the course for a new island theme. Until the course's theme
// elements exist it keeps only its initialised flag and has no element to restyle; the
// run-scene driver makes and ticks it and steps it through a theme change.
#pragma once

#include "run/BaseManager.h"

class ThemeManager final : public BaseManager {
public:
    void Awake() override { m_hasInit = false; }
    void Init() override { m_hasInit = true; }
    void Update() override {}
    void Reset() override { m_hasInit = false; }

    // Begins restyling the theme elements for RunThemeState's current theme.
    void StartChangeTheme() {}
    // Restyles the next theme element; false when none was left.
    bool UpdateTheme() { return false; }
};
