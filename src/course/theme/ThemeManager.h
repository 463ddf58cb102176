// Run manager 0: re-skins the course for the run's island. At every Init it makes one
// theme element per group of the theme configuration and, once the tutorial is finished,
// applies the run's island to all of them at once; during a theme change the run-scene
// driver applies the new island one element per frame through UpdateTheme().
#pragma once

#include "course/theme/ThemeElement.h"
#include "frame/config/ThemeConfig.h"
#include "run/BaseManager.h"

#include <cstddef>
#include <memory>
#include <vector>

class ThemeManager final : public BaseManager {
public:
    // Takes the theme configuration of the global configuration.
    ThemeManager();

    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override {}
    void Reset() override { m_hasInit = false; }

    // Rebuilds the element list; after the tutorial, applies RunThemeState's island to
    // every element in list order.
    void FirstUpdateTheme();
    // Begins a theme change.
    void StartChangeTheme() { m_hasChangeThemeNum = 0; }
    // Applies RunThemeState's island to the next element; false once every element has it.
    bool UpdateTheme();

    const std::vector<std::unique_ptr<ThemeElement>>& ElementList() const { return m_elementList; }

private:
    static int CurrentTheme();

    ThemeConfig m_config;
    std::vector<std::unique_ptr<ThemeElement>> m_elementList;
    std::size_t m_hasChangeThemeNum = 0;
};
