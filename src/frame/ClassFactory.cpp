#include "frame/ClassFactory.h"

std::unique_ptr<RecyclableEventArgs> ClassFactory::CreateRecyclableEventArgs(MessageType message) {
    return std::make_unique<EmptyEventArgs>(message);
}
