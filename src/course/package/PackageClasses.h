// The packages of the pooled copies by tag, in the order the class factory tries them
// (a tag no row names gets the pools' default package), and the components the course's
// templates carry. Registered at boot from the course's registration.
#pragma once

class ClassFactory;

void RegisterPackageClasses(ClassFactory& factory);
