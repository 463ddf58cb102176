/*
 * Binds the names of theme configuration groups to the classes that apply them. ThemeManager gets
 * its elements through the class factory, so this has to run before its first Init. A name missing
 * from the rows, or spelt differently in the configuration, ends up with the fallback, whose
 * UpdateTheme does nothing, so the group simply stops changing with the island.
 */
#include "course/theme/ThemeClasses.h"

#include "course/theme/ParticleColourThemeElements.h"
#include "course/theme/RockThemeElement.h"
#include "course/theme/ShareThemeElement.h"
#include "course/theme/SwapThemeElements.h"
#include "course/theme/WaterThemeElement.h"
#include "course/theme/WeatherThemeElement.h"
#include "frame/ClassFactory.h"

#include <initializer_list>
#include <string_view>

namespace {

template <class Kind>
void Register(ClassFactory& factory, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        factory.ThemeElements.Register<Kind>(std::string(name));
    }
}

} // namespace

void RegisterThemeClasses(ClassFactory& factory) {
    Register<ShareThemeElement>(factory, {"ground_center"});
    // Names in one row share a class but not an object: each group's element gets its own
    // configuration, and with it its own pool and templates.
    Register<PlatformGroundElement>(factory, {"ground_left", "ground_right"});
    Register<ChomperThemeElement>(factory, {"chomper"});
    Register<WaterThemeElement>(factory, {"water_below", "water_above"});
    Register<TreeThemeElement>(factory, {"tree_0", "tree_1", "tree_2", "tree_3"});
    Register<ChangePrefabThemeElement>(
        factory, {"volcano", "bullet", "specialItem", "bulletHitEffect", "magma", "egg"});
    Register<WeatherThemeElement>(factory, {"weather"});
    Register<RockDeadEffectThemeElement>(
        factory, {"rockDeadEffectX", "rockDeadEffectL", "rockDeadEffectM", "rockDeadEffectS"});
    Register<MammothThemeElement>(factory, {"mammoth"});
    Register<BullThemeElement>(factory, {"bull"});
    Register<TombThemeElement>(factory, {"tomb"});
    Register<BigBuffEffectThemeElement>(factory, {"bigBuffEffect"});
    // For this kind the group's name is no pool name; its pools come from the group's NameList.
    Register<RockThemeElement>(factory, {"rock_obstacle"});
    Register<CharacterDropWaterThemeElement>(factory, {"characterDropWaterEffect"});
    Register<SplashEffectThemeElement>(factory, {"splashEffect"});
    factory.ThemeElements.RegisterFallback<DefaultThemeElement>();
}
