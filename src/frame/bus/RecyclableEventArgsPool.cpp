/*
 * Covers the payload pool's slower paths: making payloads, resetting and filling ahead. The store
 * owns the payloads and the idle lists only point into it, so a reset empties both together. A
 * payload still out at that moment moves to the forgotten list and stays valid for its holder.
 */
#include "frame/bus/RecyclableEventArgsPool.h"

#include "frame/ClassFactory.h"
#include "frame/bus/MessageCatalogue.h"

#include <algorithm>
#include <stdexcept>
#include <string>

RecyclableEventArgs& RecyclableEventArgsPool::Make(MessageType type) {
    // LoadArgs also sends types past the table here, so the range is checked before anything is
    // made.
    if (static_cast<std::size_t>(type) >= m_idle.size()) {
        throw std::out_of_range("message " + std::to_string(static_cast<int>(type)) +
                                " is outside the payload pool's table");
    }
    m_argsStoreArray.push_back(ClassFactory::CreateRecyclableEventArgs(type));
    return *m_argsStoreArray.back();
}

bool RecyclableEventArgsPool::FreeForgotten(const RecyclableEventArgs& args) {
    // Erasing destroys the payload, so after true the caller must not touch it again.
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
    // The clear has just destroyed the idle payloads these heads pointed at.
    m_idle.fill(nullptr);
}

void RecyclableEventArgsPool::Prepare() {
    m_argsStoreArray.reserve(StoreRoomPerMessage * m_idle.size());
    for (std::size_t index = 0; index < m_idle.size(); ++index) {
        const auto type = static_cast<MessageType>(index);
        if (m_idle[index] == nullptr && MessageCarriesPayload(type)) {
            RecyclableEventArgs& args = Make(type);
            // The list was empty and a new payload names no next one, so it becomes the whole
            // list.
            m_idle[index] = &args;
        }
    }
}
