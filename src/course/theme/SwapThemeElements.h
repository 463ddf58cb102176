// The kinds whose island look is a template of its own: the bank strips and the trees
// keep their shown copies in place through the swap (the course under the runners stays
// whole), the chomper and the other swapped hazards, items and effects send theirs back
// to the pool so the course shows only new ones.
#pragma once

#include "course/theme/PoolThemeElement.h"

class PlatformGroundElement final : public PoolThemeElement {
public:
    using PoolThemeElement::PoolThemeElement;
    void UpdateTheme(int newTheme) override { SwapPrefab(newTheme, true); }
};

class TreeThemeElement final : public PoolThemeElement {
public:
    using PoolThemeElement::PoolThemeElement;
    void UpdateTheme(int newTheme) override { SwapPrefab(newTheme, true); }
};

class ChomperThemeElement final : public PoolThemeElement {
public:
    using PoolThemeElement::PoolThemeElement;
    void UpdateTheme(int newTheme) override { SwapPrefab(newTheme, false); }
};

class ChangePrefabThemeElement final : public PoolThemeElement {
public:
    using PoolThemeElement::PoolThemeElement;
    void UpdateTheme(int newTheme) override { SwapPrefab(newTheme, false); }
};
