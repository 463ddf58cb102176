// The course's classes the class factory makes: theme elements by their group's name (a
// group with no element of its own gets the default one), the run managers of the course
// and the pooled packages by tag; the components its scenes and templates name; the run
// driver's hooks into the course. The course's registration entry, called at boot; it
// calls one part per folder (level, theme, package).
#pragma once

class ClassFactory;

void RegisterCourseClasses(ClassFactory& factory);
