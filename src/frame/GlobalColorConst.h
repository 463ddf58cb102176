// Fixed colours (red, green, blue, alpha from 0 to 1): the tints of a character head
// icon and the rim colour of the theme materials per theme value.
#pragma once

#include <array>
#include <glm/vec4.hpp>

class GlobalColorConst {
public:
    // The normal tint of a head icon, and the tint of one not yet unlocked.
    static constexpr glm::vec4 OriColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 LockColor{0.0f, 0.0f, 0.0f, 244.0f / 255.0f};

    static constexpr std::array<glm::vec4, 14> ThemeRimColor = {
        glm::vec4{0 / 255.0f, 38 / 255.0f, 82 / 255.0f, 1.0f},
        glm::vec4{0 / 255.0f, 0 / 255.0f, 61 / 255.0f, 1.0f},
        glm::vec4{1 / 255.0f, 0 / 255.0f, 37 / 255.0f, 1.0f},
        glm::vec4{81 / 255.0f, 0 / 255.0f, 39 / 255.0f, 1.0f},
        glm::vec4{81 / 255.0f, 0 / 255.0f, 39 / 255.0f, 1.0f},
        glm::vec4{82 / 255.0f, 0 / 255.0f, 73 / 255.0f, 1.0f},
        glm::vec4{72 / 255.0f, 12 / 255.0f, 84 / 255.0f, 1.0f},
        glm::vec4{81 / 255.0f, 0 / 255.0f, 39 / 255.0f, 1.0f},
        glm::vec4{255 / 255.0f, 174 / 255.0f, 0 / 255.0f, 1.0f},
        glm::vec4{255 / 255.0f, 174 / 255.0f, 0 / 255.0f, 1.0f},
        glm::vec4{255 / 255.0f, 174 / 255.0f, 0 / 255.0f, 1.0f},
        glm::vec4{255 / 255.0f, 174 / 255.0f, 0 / 255.0f, 1.0f},
        glm::vec4{255 / 255.0f, 174 / 255.0f, 0 / 255.0f, 1.0f},
        glm::vec4{255 / 255.0f, 174 / 255.0f, 0 / 255.0f, 1.0f},
    };
};
