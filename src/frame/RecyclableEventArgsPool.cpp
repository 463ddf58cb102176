#include "frame/RecyclableEventArgsPool.h"

#include "frame/ClassFactory.h"

#include <algorithm>

RecyclableEventArgs* RecyclableEventArgsPool::LoadArgs(MessageType type) {
    for (const auto& args : m_argsStoreArray) {
        if (!args->Activity && args->MessageType == type) {
            args->Activity = true;
            return args.get();
        }
    }
    m_argsStoreArray.push_back(ClassFactory::CreateRecyclableEventArgs(type));
    RecyclableEventArgs* created = m_argsStoreArray.back().get();
    created->Activity = true;
    return created;
}

void RecyclableEventArgsPool::UnLoadArgs(RecyclableEventArgs* args) {
    args->Activity = false;
    args->Recycle();
    if (!m_forgotten.empty()) {
        std::erase_if(m_forgotten, [args](const auto& held) { return held.get() == args; });
    }
}

void RecyclableEventArgsPool::Reset() {
    for (auto& args : m_argsStoreArray) {
        if (args->Activity) {
            m_forgotten.push_back(std::move(args));
        }
    }
    m_argsStoreArray.clear();
}
