// The level's scene components, registered by name so that the run and tutorial scenes can
// name them. Called from the course's registration at boot.
#pragma once

class ClassFactory;

void RegisterLevelClasses(ClassFactory& factory);
