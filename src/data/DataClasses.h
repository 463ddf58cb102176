// The player-data classes the class factory makes: the records by DataType, the record
// elements by value type and the mission goals by data value type; and the records'
// keeper, DataManager, as a scene component. The data layer's registration entry, called
// at boot.
#pragma once

class ClassFactory;

void RegisterDataClasses(ClassFactory& factory);
