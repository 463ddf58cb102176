// The pools' part of the boot: the package of a pooled object by its tag (objects with no
// package of their own get the default one) and the effect spawn that the effect post
// uses. Registered at boot.
#pragma once

class ClassFactory;

void RegisterPoolClasses(ClassFactory& factory);
