#include "frame/bus/RecyclableEventArgsPool.h"

#include "frame/ClassFactory.h"

#include <algorithm>

RecyclableEventArgs& RecyclableEventArgsPool::LoadArgs(MessageType type) {
    RecyclableEventArgs* found = nullptr;
    for (const auto& args : m_argsStoreArray) {
        if (!args->Activity && args->MessageType == type) {
            found = args.get();
            break;
        }
    }
    if (!found) {
        m_argsStoreArray.push_back(ClassFactory::CreateRecyclableEventArgs(type));
        found = m_argsStoreArray.back().get();
    }
    found->Activity = true;
    ++m_checkedOut;
    return *found;
}

void RecyclableEventArgsPool::UnLoadArgs(RecyclableEventArgs& args) {
    if (!args.Activity) {
        return;
    }
    args.Activity = false;
    args.Recycle();
    --m_checkedOut;
    if (!m_forgotten.empty()) {
        std::erase_if(m_forgotten, [&args](const auto& held) { return held.get() == &args; });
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
