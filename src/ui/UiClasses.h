// The screen classes the class factory makes, by UiLayerType: the splash, the loading
// screen and the dim background here; a slot with no screen of its own (slot 4 always)
// holds the empty layer; and the screens' scene components and the methods their clips
// call by name. The screens' registration entry, called at boot.
#pragma once

class ClassFactory;

void RegisterUiClasses(ClassFactory& factory);
