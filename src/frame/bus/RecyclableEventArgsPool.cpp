#include "frame/bus/RecyclableEventArgsPool.h"

#include "frame/ClassFactory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

RecyclableEventArgs& RecyclableEventArgsPool::Make(MessageType type) {
    if (static_cast<std::size_t>(type) >= m_idle.size()) {
        throw std::out_of_range("message " + std::to_string(static_cast<int>(type)) +
                                " is outside the payload pool's table");
    }
    m_argsStoreArray.push_back(ClassFactory::CreateRecyclableEventArgs(type));
    return *m_argsStoreArray.back();
}

bool RecyclableEventArgsPool::FreeForgotten(const RecyclableEventArgs& args) {
    return std::erase_if(m_forgotten, [&args](const auto& held) { return held.get() == &args; }) > 0;
}

std::size_t RecyclableEventArgsPool::CheckedOut() const {
    const auto inStore = std::count_if(m_argsStoreArray.begin(), m_argsStoreArray.end(),
                                       [](const auto& args) { return args->Activity; });
    return static_cast<std::size_t>(inStore) + m_forgotten.size();
}

void RecyclableEventArgsPool::Reset() {
    for (auto& args : m_argsStoreArray) {
        if (args->Activity) {
            m_forgotten.push_back(std::move(args));
        }
    }
    m_argsStoreArray.clear();
    m_idle.fill(nullptr);
}
