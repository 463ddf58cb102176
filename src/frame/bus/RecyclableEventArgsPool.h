// The bus's pool of message payloads: one list of all payloads in creation order, each
// made by the class factory from the message catalogue, so a payload handed out for a
// message is always of that message's payload type. A payload in use by a post (also an
// outer post of the same message) is never handed out again; a reset forgets idle
// payloads and frees a held one when it comes back.
#pragma once

#include "frame/bus/RecyclableEventArgs.h"

#include <memory>
#include <vector>

class RecyclableEventArgsPool {
public:
    RecyclableEventArgs& LoadArgs(MessageType type);
    void UnLoadArgs(RecyclableEventArgs& args);
    void Reset();
    std::size_t Size() const { return m_argsStoreArray.size(); }
    // Payloads handed out and not yet given back, also those a reset forgot.
    std::size_t CheckedOut() const { return m_checkedOut; }

private:
    std::vector<std::unique_ptr<RecyclableEventArgs>> m_argsStoreArray;
    // Payloads that were handed out when the pool was reset: freed when given back.
    std::vector<std::unique_ptr<RecyclableEventArgs>> m_forgotten;
    std::size_t m_checkedOut = 0;
};
