// The class factory's theme rows: every group name of the configuration gets its kind,
// and a name of no row (a near miss included) the default kind, which changes nothing.
#include "course/theme/ThemeClasses.h"

#include "ThemeFixture.h"
#include "course/theme/ParticleColourThemeElements.h"
#include "course/theme/RockThemeElement.h"
#include "course/theme/ShareThemeElement.h"
#include "course/theme/SwapThemeElements.h"
#include "course/theme/WaterThemeElement.h"
#include "course/theme/WeatherThemeElement.h"

#include <gtest/gtest.h>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

struct KindCase {
    const char* Name;
    std::type_index Kind;
};

class ThemeClasses : public themetest::ThemeTest {};

TEST_F(ThemeClasses, EachGroupNameGetsItsKind) {
    const std::vector<KindCase> cases = {
        {"ground_center", typeid(ShareThemeElement)},
        {"ground_left", typeid(PlatformGroundElement)},
        {"ground_right", typeid(PlatformGroundElement)},
        {"chomper", typeid(ChomperThemeElement)},
        {"water_below", typeid(WaterThemeElement)},
        {"water_above", typeid(WaterThemeElement)},
        {"tree_0", typeid(TreeThemeElement)},
        {"tree_1", typeid(TreeThemeElement)},
        {"tree_2", typeid(TreeThemeElement)},
        {"tree_3", typeid(TreeThemeElement)},
        {"volcano", typeid(ChangePrefabThemeElement)},
        {"bullet", typeid(ChangePrefabThemeElement)},
        {"specialItem", typeid(ChangePrefabThemeElement)},
        {"bulletHitEffect", typeid(ChangePrefabThemeElement)},
        {"magma", typeid(ChangePrefabThemeElement)},
        {"egg", typeid(ChangePrefabThemeElement)},
        {"weather", typeid(WeatherThemeElement)},
        {"rockDeadEffectX", typeid(RockDeadEffectThemeElement)},
        {"rockDeadEffectL", typeid(RockDeadEffectThemeElement)},
        {"rockDeadEffectM", typeid(RockDeadEffectThemeElement)},
        {"rockDeadEffectS", typeid(RockDeadEffectThemeElement)},
        {"mammoth", typeid(MammothThemeElement)},
        {"bull", typeid(BullThemeElement)},
        {"tomb", typeid(TombThemeElement)},
        {"bigBuffEffect", typeid(BigBuffEffectThemeElement)},
        {"rock_obstacle", typeid(RockThemeElement)},
        {"characterDropWaterEffect", typeid(CharacterDropWaterThemeElement)},
        {"splashEffect", typeid(SplashEffectThemeElement)},
        {"splash", typeid(DefaultThemeElement)},
        {"SplashEffect", typeid(DefaultThemeElement)},
        {"tree_4", typeid(DefaultThemeElement)},
        {"rock", typeid(DefaultThemeElement)},
        {"coin", typeid(DefaultThemeElement)},
    };
    Pools({});
    for (const KindCase& c : cases) {
        ThemeElementConfig config;
        config.Name = c.Name;
        const auto list = ClassFactory::CreateThemeList(config);
        ASSERT_EQ(list.size(), 1u) << c.Name;
        const ThemeElement& element = *list.front();
        EXPECT_EQ(std::type_index(typeid(element)), c.Kind) << c.Name;
        EXPECT_EQ(element.Name(), c.Name);
    }
}

TEST_F(ThemeClasses, TheDefaultKindAcceptsAnyIslandAndChangesNothing) {
    ThemeElementConfig config;
    config.Name = "splash";
    const auto element = Make(config);
    for (const int island : {0, 7, 12}) {
        EXPECT_NO_THROW(element->UpdateTheme(island));
    }
    EXPECT_TRUE(engine::Log::Lines().empty());
}

} // namespace
