// The theme elements the class factory makes, by the name of their configuration group;
// a name of no row gets the default element. Registered at boot with the course's classes.
#pragma once

class ClassFactory;

void RegisterThemeClasses(ClassFactory& factory);
