// The message bus: 161 handler slots, one per MessageType, and the payload pool.
// A post calls the handlers of its slot as they were when the post began, in the
// order they were added, then gives the payload back. Posts are typed: a message that
// carries a payload is posted with the payload the catalogue gives it, and one that
// carries none refuses a payload. Each running game owns one bus; every scene switch
// resets it.
#pragma once

#include "frame/bus/EventHandler.h"
#include "frame/bus/MessageCatalogue.h"
#include "frame/bus/RecyclableEventArgsPool.h"

#include <array>
#include <deque>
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
    }
    // Takes the message's payload, fills it with Init(args...) and posts it.
    template <MessageType Message, class... Args>
    void Post(Args&&... args) {
        PayloadOf<Message>& payload = LoadEventArgs<Message>();
        payload.Init(std::forward<Args>(args)...);
        Dispatch(static_cast<int>(Message), nullptr, &payload);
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
    }
    void UnLoadEventArgs(RecyclableEventArgs& eventArgs) { m_eventArgsPool.UnLoadArgs(eventArgs); }

    // Empties every slot and the payload pool.
    void Reset();

    std::size_t HandlerCount(MessageType message) const;
    std::size_t PooledPayloadCount() const { return m_eventArgsPool.Size(); }
    std::size_t CheckedOutPayloadCount() const { return m_eventArgsPool.CheckedOut(); }
    // How many posts are under way, one inside another.
    std::size_t PostDepth() const { return m_depth; }

protected:
    INotificationCenter() = default;

private:
    // The handlers of one post under way, and how many of them have been called.
    struct Snapshot {
        int Message = -1;
        std::size_t Next = 0;
        std::vector<EventHandler> Handlers;
    };

    static std::size_t SlotIndex(int message);
    // A handler that throws leaves the post: the rest are not called and the payload
    // stays out of the pool until the next reset.
    void Dispatch(int message, engine::Object* sender, RecyclableEventArgs* e);

    std::array<std::vector<EventHandler>, MessageCount> m_eventTable;
    RecyclableEventArgsPool m_eventArgsPool;
    // One snapshot per nesting depth of posts, kept so that posts do not allocate.
    std::deque<Snapshot> m_snapshots;
    std::size_t m_depth = 0;
};

class NotificationCenter final : public INotificationCenter {
public:
    NotificationCenter() = default;
    // The bus of the running game.
    static INotificationCenter* GetInstance();
};
