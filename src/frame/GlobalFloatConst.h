// The scene light's intensity per theme, indexed by theme value; the weather theme
// element sets the light from it.
#pragma once

#include <array>

class GlobalFloatConst {
public:
    static constexpr std::array<float, 14> LightIntensity = {0.3f,  0.5f, 0.3f, 0.3f, 0.3f,  0.3f,  0.3f,
                                                             0.35f, 0.3f, 0.3f, 0.3f, 0.25f, 0.35f, 0.35f};
};
