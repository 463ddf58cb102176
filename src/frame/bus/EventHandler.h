// A message handler: a receiver object bound to one of its member functions.
// Two handlers made separately from the same receiver and member are equal, which is
// how the bus removes them. A member takes nothing, the sender, the message's payload,
// or the sender and the payload; one that takes a payload is bound to its message,
// named with it, and receives the payload type the catalogue gives that message.
#pragma once

#include "frame/bus/MessageCatalogue.h"

#include <optional>
#include <type_traits>

namespace engine {
class Object;
}

class EventHandler {
public:
    using Thunk = void (*)(void* receiver, engine::Object* sender, RecyclableEventArgs* e);

    EventHandler() = default;

    // A member that reads no payload: it may handle any message.
    template <auto Member, class T>
    static EventHandler Of(T* receiver) {
        static_assert(
            std::is_invocable_v<decltype(Member), T*> ||
                std::is_invocable_v<decltype(Member), T*, engine::Object*>,
            "a handler that reads a payload names its message: EventHandler::Of<Message, &T::Member>");
        return Make<Member>(receiver, std::nullopt,
                            [](void* r, engine::Object* sender, RecyclableEventArgs*) {
                                T* self = static_cast<T*>(r);
                                if constexpr (std::is_invocable_v<decltype(Member), T*>) {
                                    (void)sender;
                                    (self->*Member)();
                                } else {
                                    (self->*Member)(sender);
                                }
                            });
    }

    // A member for one message, which may read that message's payload.
    template <MessageType Message, auto Member, class T>
    static EventHandler Of(T* receiver) {
        using Payload = PayloadOf<Message>;
        constexpr bool plain = std::is_invocable_v<decltype(Member), T*> ||
                               std::is_invocable_v<decltype(Member), T*, engine::Object*>;
        constexpr bool reads = std::is_invocable_v<decltype(Member), T*, Payload&> ||
                               std::is_invocable_v<decltype(Member), T*, engine::Object*, Payload&>;
        static_assert(plain || reads, "the handler's parameter is not the payload this message carries");
        static_assert(!reads || CarriesPayload<Message>, "this message carries no payload to read");
        return Make<Member>(receiver, Message, [](void* r, engine::Object* sender, RecyclableEventArgs* e) {
            T* self = static_cast<T*>(r);
            if constexpr (std::is_invocable_v<decltype(Member), T*>) {
                (self->*Member)();
            } else if constexpr (std::is_invocable_v<decltype(Member), T*, engine::Object*>) {
                (self->*Member)(sender);
            } else if constexpr (std::is_invocable_v<decltype(Member), T*, Payload&>) {
                // The bus hands a handler of this message only payloads made for it.
                (self->*Member)(static_cast<Payload&>(*e));
            } else {
                (self->*Member)(sender, static_cast<Payload&>(*e));
            }
        });
    }

    void operator()(engine::Object* sender, RecyclableEventArgs* e) const { m_thunk(m_receiver, sender, e); }
    explicit operator bool() const { return m_receiver != nullptr; }
    const void* Receiver() const { return m_receiver; }
    // The message a payload-reading handler was made for; none for a plain one.
    std::optional<MessageType> BoundMessage() const { return m_message; }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.m_receiver == b.m_receiver && a.m_member == b.m_member;
    }

private:
    // One address per member function: the identity that removal compares.
    template <auto Member>
    static inline const char MemberTag = 0;

    template <auto Member>
    static EventHandler Make(void* receiver, std::optional<MessageType> message, Thunk thunk) {
        EventHandler h;
        h.m_receiver = receiver;
        h.m_member = &MemberTag<Member>;
        h.m_thunk = thunk;
        h.m_message = message;
        return h;
    }

    void* m_receiver = nullptr;
    const void* m_member = nullptr;
    Thunk m_thunk = nullptr;
    std::optional<MessageType> m_message;
};
