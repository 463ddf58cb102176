/*
 * Registers the course's level, theme and package classes and its four run managers with the class
 * factory, then hands the run driver its hooks into the course. The hooks are plain functions
 * stored as pointers, and each works only on the MainManager it is given. SetCourseManagerRefs
 * fills the fields that the two theme steps read.
 */
#include "course/CourseClasses.h"

#include "course/ai/AiManager.h"
#include "course/effect/EffectManager.h"
#include "course/level/LevelClasses.h"
#include "course/level/LevelManager.h"
#include "course/package/PackageClasses.h"
#include "course/theme/ThemeClasses.h"
#include "course/theme/ThemeManager.h"
#include "frame/ClassFactory.h"
#include "run/MainManager.h"

namespace {

// Each lookup names both a class and a type, and the pair must match the registration in
// RegisterCourseClasses.
void SetCourseManagerRefs(MainManager& main) {
    main.Theme = main.GetManager<ThemeManager>(BaseManagerType::Theme);
    main.Ai = main.GetManager<AiManager>(BaseManagerType::Ai);
    main.Effect = main.GetManager<EffectManager>(BaseManagerType::Effect);
    main.Level = main.GetManager<LevelManager>(BaseManagerType::Level);
}

void StartChangeTheme(MainManager& main) {
    if (main.Theme) {
        main.Theme->StartChangeTheme();
    }
}

// False has two sources: no theme manager is set, or the manager itself reports false.
bool UpdateTheme(MainManager& main) {
    return main.Theme && main.Theme->UpdateTheme();
}

} // namespace

void RegisterCourseClasses(ClassFactory& factory) {
    RegisterLevelClasses(factory);
    RegisterThemeClasses(factory);
    RegisterPackageClasses(factory);
    // The factory's key is the enum's integer value, so renumbering BaseManagerType changes the
    // keys here too.
    factory.BaseManagers.Register<ThemeManager>(static_cast<int>(BaseManagerType::Theme));
    factory.BaseManagers.Register<AiManager>(static_cast<int>(BaseManagerType::Ai));
    factory.BaseManagers.Register<EffectManager>(static_cast<int>(BaseManagerType::Effect));
    factory.BaseManagers.Register<LevelManager>(static_cast<int>(BaseManagerType::Level));
    MainManager::SetCourseRefs(&SetCourseManagerRefs);
    MainManager::ThemeChangeSteps& steps = MainManager::ThemeChangeTable();
    steps.StartChangeTheme = &StartChangeTheme;
    steps.UpdateTheme = &UpdateTheme;
}
