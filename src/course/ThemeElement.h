// The base of everything that changes with the island theme, built from its group
// configuration by the class factory; DefaultThemeElement does nothing.
#pragma once

#include <string>

struct ThemeElementConfig {
    std::string Name;
};

class ThemeElement {
public:
    explicit ThemeElement(const ThemeElementConfig& config) : m_config(config) {}
    virtual ~ThemeElement() = default;
    virtual void UpdateTheme(int /*themeType*/) {}

protected:
    ThemeElementConfig m_config;
};

class DefaultThemeElement final : public ThemeElement {
public:
    using ThemeElement::ThemeElement;
};
