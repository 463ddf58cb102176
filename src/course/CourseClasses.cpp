#include "course/CourseClasses.h"

#include "course/ThemeElement.h"
#include "frame/ClassFactory.h"

void RegisterCourseClasses(ClassFactory& factory) {
    factory.ThemeElements.RegisterFallback<DefaultThemeElement>();
}
