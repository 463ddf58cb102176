// The kinds that tint particle effects per island: each names the particle systems of its
// copies by child path (see ChildPath.h) and which entry of the group's colour list each
// one takes (entry PerIsland * island + Offset). The pool's template is tinted too, so
// copies a growable pool makes later, and copies rebuilt by a later swap, look the same.
#pragma once

#include "course/theme/PoolThemeElement.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

struct ParticleTarget {
    std::string_view Path;
    std::size_t PerIsland = 1;
    std::size_t Offset = 0;
};

class ParticleColourThemeElement : public PoolThemeElement {
public:
    ParticleColourThemeElement(const ThemeElementConfig& config, std::span<const ParticleTarget> targets)
        : PoolThemeElement(config), m_targets(targets) {}
    void UpdateTheme(int newTheme) override { Recolour(newTheme); }

protected:
    // Sets the start colour of every target, on the template and on every copy.
    void Recolour(int newTheme);

private:
    void RecolourTemplate(int newTheme);

    std::span<const ParticleTarget> m_targets;
};

namespace particletargets {
inline constexpr std::array<ParticleTarget, 1> RockDead{{{"rockDeadEffect"}}};
inline constexpr std::array<ParticleTarget, 1> Mammoth{{{"dimianchongzi/rockDeadEffect"}}};
inline constexpr std::array<ParticleTarget, 1> Bull{{{"trailing"}}};
inline constexpr std::array<ParticleTarget, 2> BigBuff{{{"#0"}, {"#0/#1"}}};
inline constexpr std::array<ParticleTarget, 3> DropWater{{{"", 3, 0}, {"#0", 3, 1}, {"#1", 3, 2}}};
inline constexpr std::array<ParticleTarget, 2> Splash{{{"#0", 2, 0}, {"#2", 2, 1}}};
} // namespace particletargets

// The dust of a broken rock.
class RockDeadEffectThemeElement final : public ParticleColourThemeElement {
public:
    explicit RockDeadEffectThemeElement(const ThemeElementConfig& config)
        : ParticleColourThemeElement(config, particletargets::RockDead) {}
};

// The dust the mammoth raises as it stamps.
class MammothThemeElement final : public ParticleColourThemeElement {
public:
    explicit MammothThemeElement(const ThemeElementConfig& config)
        : ParticleColourThemeElement(config, particletargets::Mammoth) {}
};

// The dust of a broken tomb.
class TombThemeElement final : public ParticleColourThemeElement {
public:
    explicit TombThemeElement(const ThemeElementConfig& config)
        : ParticleColourThemeElement(config, particletargets::RockDead) {}
};

// The glow of the big buff: the first child and that child's second child.
class BigBuffEffectThemeElement final : public ParticleColourThemeElement {
public:
    explicit BigBuffEffectThemeElement(const ThemeElementConfig& config)
        : ParticleColourThemeElement(config, particletargets::BigBuff) {}
};

// The drop into the water: three colours an island, the effect's own and its two children's.
class CharacterDropWaterThemeElement final : public ParticleColourThemeElement {
public:
    explicit CharacterDropWaterThemeElement(const ThemeElementConfig& config)
        : ParticleColourThemeElement(config, particletargets::DropWater) {}
};

// The splash: two colours an island, the first child's and the third child's.
class SplashEffectThemeElement final : public ParticleColourThemeElement {
public:
    explicit SplashEffectThemeElement(const ThemeElementConfig& config)
        : ParticleColourThemeElement(config, particletargets::Splash) {}
};

// The bull: its own template per island (shown bulls go back to the pool), then its
// trail's colour.
class BullThemeElement final : public ParticleColourThemeElement {
public:
    explicit BullThemeElement(const ThemeElementConfig& config)
        : ParticleColourThemeElement(config, particletargets::Bull) {}
    void UpdateTheme(int newTheme) override {
        SwapPrefab(newTheme, false);
        Recolour(newTheme);
    }
};
