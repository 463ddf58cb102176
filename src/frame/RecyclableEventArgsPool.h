// The bus's pool of message payloads: one list of all payloads in creation order.
// A payload in use by a post (also an outer post of the same message) is never handed
// out again; a reset forgets idle payloads and frees a held one when it comes back.
#pragma once

#include "frame/RecyclableEventArgs.h"

#include <memory>
#include <vector>

class RecyclableEventArgsPool {
public:
    RecyclableEventArgs* LoadArgs(MessageType type);
    void UnLoadArgs(RecyclableEventArgs* args);
    void Reset();
    std::size_t Size() const { return m_argsStoreArray.size(); }

private:
    std::vector<std::unique_ptr<RecyclableEventArgs>> m_argsStoreArray;
    // Payloads that were handed out when the pool was reset: freed when given back.
    std::vector<std::unique_ptr<RecyclableEventArgs>> m_forgotten;
};
