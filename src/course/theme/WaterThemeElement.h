// The water planes: every renderer of the template and of every copy of the pool shows the
// island's water material from the theme configuration.
#pragma once

#include "course/theme/PoolThemeElement.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

class WaterThemeElement final : public PoolThemeElement {
public:
    using PoolThemeElement::PoolThemeElement;
    void UpdateTheme(int newTheme) override;

private:
    std::vector<engine::MeshRenderer*> m_renderers;
};
