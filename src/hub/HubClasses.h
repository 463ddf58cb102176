// The hub's classes and scene components: for now its driver, EduManager, which the hub
// scene names. The hub's registration entry, called at boot.
#pragma once

class ClassFactory;

void RegisterHubClasses(ClassFactory& factory);
