// The course's classes the class factory makes: theme elements by their group's name (a
// group with no element of its own gets the default one), the run managers of the course
// and the pooled packages by tag. Registered at boot.
#pragma once

class ClassFactory;

void RegisterCourseClasses(ClassFactory& factory);
