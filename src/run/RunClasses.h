// The run's classes the class factory makes (the run states, the run managers of this
// layer) and the run's scene components. Both registered at boot.
#pragma once

class ClassFactory;

void RegisterRunClasses(ClassFactory& factory);
void RegisterRunComponents();
