// The message bus: 161 handler slots, one per MessageType, and the payload pool.
// A post calls the handlers of its slot as they were when the post began, in the
// order they were added, then gives the payload back; it copies them only when the
// slot changes under it. Posts are typed: a message that carries a payload is posted
// with the payload the catalogue gives it, and one that carries none refuses a
// payload. Each running game owns one bus; every scene switch resets it.
#pragma once

#include "frame/bus/EventHandler.h"
#include "frame/bus/MessageCatalogue.h"
#include "frame/bus/RecyclableEventArgsPool.h"

#include <array>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    // A handler bound to one message may be added for that message only.
    void AddEventHandler(MessageType message, const EventHandler& handler);
    void AddEventHandler(int message, const EventHandler& handler);
    // Removes the last entry equal to the handler, if any.
    void RemoveEventHandler(MessageType message, const EventHandler& handler);
    void RemoveEventHandler(int message, const EventHandler& handler);
    // Removes the last entry equal to the handler and, in each post under way, the first
    // such entry not yet called: an observer that goes away calls back never again.
    void WithdrawEventHandler(int message, const EventHandler& handler);

    // Posts of messages that carry no payload.
    void PostNotification(MessageType message, engine::Object* sender = nullptr);
    void PostNotification(int message, engine::Object* sender = nullptr);

    // A payload of the message from the pool, to fill and post.
    template <MessageType Message>
    PayloadOf<Message>& LoadEventArgs() {
        static_assert(CarriesPayload<Message>, "this message carries no payload");
        // The pool makes each message's payloads from the catalogue.
        return static_cast<PayloadOf<Message>&>(m_eventArgsPool.LoadArgs(Message));
    }
    template <MessageType Message>
    void PostNotification(engine::Object* sender, PayloadOf<Message>& e) {
        Dispatch(static_cast<int>(Message), sender, &e);
        m_eventArgsPool.UnLoadArgs(e);
    }
    // Takes the message's payload, fills it with Init(args...) and posts it.
    template <MessageType Message, class... Args>
    void Post(Args&&... args) {
        PayloadOf<Message>& payload = LoadEventArgs<Message>();
        payload.Init(std::forward<Args>(args)...);
        Dispatch(static_cast<int>(Message), nullptr, &payload);
        m_eventArgsPool.UnLoadArgs(payload);
    }
    // The same for a message chosen while the game runs (a button's, a buff callback's):
    // a message whose payload is not Payload fails with std::bad_cast before anything
    // is taken or posted.
    template <class Payload, class... Args>
    void Post(MessageType message, Args&&... args) {
        if (!MessageCarries<Payload>(message)) {
            throw std::bad_cast();
        }
        Payload& payload = static_cast<Payload&>(m_eventArgsPool.LoadArgs(message));
        payload.Init(std::forward<Args>(args)...);
        Dispatch(static_cast<int>(message), nullptr, &payload);
        m_eventArgsPool.UnLoadArgs(payload);
    }
    void UnLoadEventArgs(RecyclableEventArgs& eventArgs) { m_eventArgsPool.UnLoadArgs(eventArgs); }

    // Empties every slot and the payload pool.
    void Reset();
    // Makes an idle payload of every message that carries one, so that a scene's first post
    // of each allocates nothing; the switch to a run scene calls it after the reset.
    void PreparePayloads() { m_eventArgsPool.Prepare(); }

    std::size_t HandlerCount(MessageType message) const;
    std::size_t PooledPayloadCount() const { return m_eventArgsPool.Size(); }
    std::size_t CheckedOutPayloadCount() const { return m_eventArgsPool.CheckedOut(); }
    // How many posts are under way, one inside another.
    std::size_t PostDepth() const { return m_depth; }

protected:
    INotificationCenter() = default;

private:
    // One post under way, on the stack of its dispatch: the handlers it calls and how many
    // it has called. It reads its slot in place until the slot changes; the change first
    // gives it a copy of the handlers it has still to call.
    struct PostUnderway {
        int Message = -1;
        const EventHandler* Handlers = nullptr;
        std::size_t Count = 0;
        std::size_t Next = 0;
        std::size_t Depth = 0;
        bool OwnCopy = false;
        PostUnderway* Outer = nullptr;
    };

    static std::size_t SlotIndex(int message) {
        if (message < 0 || message >= MessageCount) [[unlikely]] {
            ThrowOutsideTable(message);
        }
        return static_cast<std::size_t>(message);
    }
    [[noreturn]] static void ThrowOutsideTable(int message);
    // Calls the handlers of a message inside the table; the poster then gives the payload
    // back. A handler that throws leaves the post: the rest are not called and the
    // payload stays out of the pool until the next reset.
    void Dispatch(int message, engine::Object* sender, RecyclableEventArgs* e) {
        const auto& slot = m_eventTable[static_cast<std::size_t>(message)];
        if (slot.empty()) {
            return;
        }
        PostUnderway post{.Message = message,
                          .Handlers = slot.data(),
                          .Count = slot.size(),
                          .Depth = m_depth,
                          .Outer = m_innermost};
        struct Underway {
            INotificationCenter& Bus;
            PostUnderway& Post;
            ~Underway() {
                Bus.m_innermost = Post.Outer;
                --Bus.m_depth;
            }
        } underway{*this, post};
        m_innermost = &post;
        ++m_depth;
        if (!CallFromSlot(post, sender, e)) [[unlikely]] {
            CallFromCopy(post, sender, e);
        }
    }
    // Calls the handlers of the slot in place while the slot stays as it was; false when a
    // handler changed it and the post moved to its copy.
    static bool CallFromSlot(PostUnderway& post, engine::Object* sender, RecyclableEventArgs* e) {
        const EventHandler* const handlers = post.Handlers;
        const std::size_t count = post.Count;
        for (std::size_t i = 0; i < count;) {
            const EventHandler& handler = handlers[i];
            post.Next = ++i;
            if (handler) {
                handler(sender, e);
            }
            if (post.OwnCopy) [[unlikely]] {
                return false;
            }
        }
        return true;
    }
    // Calls the rest from the post's copy, where a withdrawn handler leaves an empty entry.
    static void CallFromCopy(PostUnderway& post, engine::Object* sender, RecyclableEventArgs* e);
    // Before a slot changes, each post under way of its message (of every message, for
    // -1) takes its copy of the handlers it has still to call.
    void CopyPostsOf(int message);

    std::array<std::vector<EventHandler>, MessageCount> m_eventTable;
    RecyclableEventArgsPool m_eventArgsPool;
    PostUnderway* m_innermost = nullptr;
    std::size_t m_depth = 0;
    // The copies of posts whose slot changed, one per nesting depth, kept so that posts
    // do not allocate.
    std::vector<std::vector<EventHandler>> m_copies;
};

class NotificationCenter final : public INotificationCenter {
public:
    NotificationCenter() = default;
    // The bus of the running game.
    static INotificationCenter* GetInstance();
};
