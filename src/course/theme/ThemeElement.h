// The base of everything that changes with the island theme: one group of the theme
// configuration, made by the class factory from the group's name and applied by the
// theme manager. DefaultThemeElement, the kind of an unknown name, does nothing.
#pragma once

#include "frame/config/ThemeConfig.h"
#include "frame/types/ObjectType.h"

#include <string>
#include <string_view>

class PrefabPool;

class ThemeElement {
public:
    explicit ThemeElement(const ThemeElementConfig& config) : m_config(config) {}
    ThemeElement(const ThemeElement&) = delete;
    ThemeElement& operator=(const ThemeElement&) = delete;
    virtual ~ThemeElement() = default;

    const std::string& Name() const { return m_config.Name; }
    // Applies island `newTheme` (0 to 7); an island outside the group's lists throws
    // std::out_of_range.
    virtual void UpdateTheme(int newTheme) = 0;

protected:
    // The pool `name` of the spawn pool of `type`; null, with a log line naming the group,
    // when the scene has no such pool.
    PrefabPool* FindPool(ObjectType type, std::string_view name) const;

    ThemeElementConfig m_config;
};

class DefaultThemeElement final : public ThemeElement {
public:
    using ThemeElement::ThemeElement;
    void UpdateTheme(int /*newTheme*/) override {}
};
