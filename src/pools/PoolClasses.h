// The pooled-object classes the class factory makes: the package of a pooled object by
// its tag; objects with no package of their own get the default one. Registered at boot.
#pragma once

class ClassFactory;

void RegisterPoolClasses(ClassFactory& factory);
