// The run's classes the class factory makes (the run states, the run managers of this
// layer, the buffs), the run's scene components, state behaviours and the methods their
// clips call by name, and the run driver's hooks. The run's registration entry, called at
// boot.
#pragma once

class ClassFactory;

void RegisterRunClasses(ClassFactory& factory);
