// A message handler: a receiver object bound to one of its member functions.
// Two handlers made separately from the same receiver and member are equal, which is
// how the bus removes them. Members take (sender, payload) or nothing.
#pragma once

#include <type_traits>

namespace engine {
class Object;
}
class RecyclableEventArgs;

class EventHandler {
public:
    using Thunk = void (*)(void* receiver, engine::Object* sender, RecyclableEventArgs* e);

    EventHandler() = default;

    template <auto Member, class T>
    static EventHandler Of(T* receiver) {
        EventHandler h;
        h.m_receiver = receiver;
        h.m_member = &MemberTag<Member>;
        h.m_thunk = [](void* r, engine::Object* sender, RecyclableEventArgs* e) {
            T* self = static_cast<T*>(r);
            if constexpr (std::is_invocable_v<decltype(Member), T*>) {
                (void)sender;
                (void)e;
                (self->*Member)();
            } else {
                (self->*Member)(sender, e);
            }
        };
        return h;
    }

    void operator()(engine::Object* sender, RecyclableEventArgs* e) const { m_thunk(m_receiver, sender, e); }
    explicit operator bool() const { return m_receiver != nullptr; }
    const void* Receiver() const { return m_receiver; }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.m_receiver == b.m_receiver && a.m_member == b.m_member;
    }

private:
    // One address per member function: the identity that removal compares.
    template <auto Member>
    static inline const char MemberTag = 0;

    void* m_receiver = nullptr;
    const void* m_member = nullptr;
    Thunk m_thunk = nullptr;
};
