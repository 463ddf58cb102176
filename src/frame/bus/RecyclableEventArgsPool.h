// The bus's pool of message payloads: every payload it made, each by the class factory
// from the message catalogue, so a payload handed out for a message is always of that
// message's payload type, and per message a list of the idle ones, so taking one is no
// search. A payload in use by a post (also an outer post of the same message) is never
// handed out again; a reset forgets idle payloads and frees a held one when it comes back.
#pragma once

#include "frame/bus/RecyclableEventArgs.h"

#include <array>
#include <memory>
#include <vector>

class RecyclableEventArgsPool {
public:
    RecyclableEventArgs& LoadArgs(MessageType type) {
        const auto index = static_cast<std::size_t>(type);
        RecyclableEventArgs* args = index < m_idle.size() ? m_idle[index] : nullptr;
        if (args) [[likely]] {
            m_idle[index] = args->m_nextIdle;
        } else {
            args = &Make(type);
        }
        args->Activity = true;
        return *args;
    }
    // Takes the payload back; given as its own final class, its Recycle is a direct call.
    template <class Payload>
    void UnLoadArgs(Payload& args) {
        if (!args.Activity) {
            return;
        }
        args.Activity = false;
        args.Recycle();
        if (!m_forgotten.empty() && FreeForgotten(args)) [[unlikely]] {
            return;
        }
        RecyclableEventArgs*& idle = m_idle[static_cast<std::size_t>(args.MessageType)];
        args.m_nextIdle = idle;
        idle = &args;
    }
    void Reset();
    // Makes an idle payload of every message that carries one and room in the store for
    // several of each, so that the first posts of a scene allocate nothing.
    void Prepare();
    std::size_t Size() const { return m_argsStoreArray.size(); }
    // Payloads handed out and not yet given back, also those a reset forgot.
    std::size_t CheckedOut() const;

private:
    // Room in the store per message: a message posted inside a post of itself takes a second.
    static constexpr std::size_t StoreRoomPerMessage = 4;

    // A new payload for the message, kept in the store.
    RecyclableEventArgs& Make(MessageType type);
    // Frees the payload if a reset forgot it; false when it belongs to the store.
    bool FreeForgotten(const RecyclableEventArgs& args);

    std::vector<std::unique_ptr<RecyclableEventArgs>> m_argsStoreArray;
    // The first idle payload of each message; each idle payload names the next.
    std::array<RecyclableEventArgs*, MessageCount> m_idle{};
    // Payloads that were handed out when the pool was reset: freed when given back.
    std::vector<std::unique_ptr<RecyclableEventArgs>> m_forgotten;
};
