// The centre ground: every copy of its pool shows one material, which the island's
// ground texture and rim colour re-skin in place; the template takes the same texture and
// rim colour, for the copies the pool makes later. The template names that material, so
// no other renderer shares it.
#pragma once

#include "course/theme/PoolThemeElement.h"

class ShareThemeElement final : public PoolThemeElement {
public:
    using PoolThemeElement::PoolThemeElement;
    void UpdateTheme(int newTheme) override;
};
