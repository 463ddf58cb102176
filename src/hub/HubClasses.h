// The hub's classes and scene components: its driver, EduManager, and the tags its
// slots and pickable objects carry. The hub's registration entry, called at boot.
#pragma once

class ClassFactory;

void RegisterHubClasses(ClassFactory& factory);
