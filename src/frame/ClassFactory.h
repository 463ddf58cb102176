// Creates the game's objects of each family from their enumeration value: today the
// message payloads, which the bus's pool asks for on first use of a message.
#pragma once

#include "frame/RecyclableEventArgs.h"

#include <memory>

class ClassFactory {
public:
    static std::unique_ptr<RecyclableEventArgs> CreateRecyclableEventArgs(MessageType message);
};
