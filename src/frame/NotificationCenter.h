// The message bus: 161 handler slots, one per MessageType, and the payload pool.
// A post calls the handlers of its slot as they were when the post began, in the
// order they were added, then gives the payload back. A receiver that is destroyed
// is forgotten at once, also by posts under way. One instance lives for the whole
// application; every scene switch resets it.
#pragma once

#include "frame/EventHandler.h"
#include "frame/MessageType.h"
#include "frame/RecyclableEventArgsPool.h"

#include <array>
#include <deque>
#include <vector>

class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    void AddEventHandler(MessageType message, const EventHandler& handler);
    void AddEventHandler(int message, const EventHandler& handler);
    // Removes the last entry equal to the handler, if any.
    void RemoveEventHandler(MessageType message, const EventHandler& handler);
    void RemoveEventHandler(int message, const EventHandler& handler);

    void PostNotification(MessageType message);
    void PostNotification(MessageType message, engine::Object* sender);
    void PostNotification(MessageType message, engine::Object* sender, RecyclableEventArgs* e);
    void PostNotification(int message);
    void PostNotification(int message, engine::Object* sender);
    void PostNotification(int message, engine::Object* sender, RecyclableEventArgs* e);

    RecyclableEventArgs* LoadEventArgs(MessageType type);
    void UnLoadEventArgs(RecyclableEventArgs* eventArgs);

    // Empties every slot and the payload pool.
    void Reset();
    // Drops every handler bound to the receiver, from the slots and from the posts under
    // way; observers call it when they are destroyed.
    void ForgetReceiver(const void* receiver);

    std::size_t HandlerCount(MessageType message) const;
    std::size_t PooledPayloadCount() const { return m_eventArgsPool.Size(); }

protected:
    INotificationCenter() = default;

private:
    static std::size_t SlotIndex(int message);

    std::array<std::vector<EventHandler>, MessageCount> m_eventTable;
    RecyclableEventArgsPool m_eventArgsPool;
    // One snapshot per nesting depth of posts, kept so that posts do not allocate.
    std::deque<std::vector<EventHandler>> m_snapshots;
    std::size_t m_depth = 0;
};

class NotificationCenter final : public INotificationCenter {
public:
    static INotificationCenter* GetInstance();
};
