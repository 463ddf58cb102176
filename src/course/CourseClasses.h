// The course's classes the class factory makes: theme elements by their group's name;
// a group with no element of its own gets the default one. Registered at boot.
#pragma once

class ClassFactory;

void RegisterCourseClasses(ClassFactory& factory);
