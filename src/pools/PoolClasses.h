// The pools' part of the boot: the package of a pooled object by its tag (objects with no
// package of their own get the default one), the effect spawn that the effect post uses,
// and the pools' and the texture cache's scene components. The pools' registration
// entry, called at boot.
#pragma once

class ClassFactory;

void RegisterPoolClasses(ClassFactory& factory);
