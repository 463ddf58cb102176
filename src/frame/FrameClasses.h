// The floor's own scene components (the destroy-after-time helper and the development
// aids), so that scene files can name them. The floor's registration entry, called at boot.
#pragma once

class ClassFactory;

void RegisterFrameClasses(ClassFactory& factory);
