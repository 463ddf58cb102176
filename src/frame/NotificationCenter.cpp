#include "frame/NotificationCenter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

std::size_t INotificationCenter::SlotIndex(int message) {
    if (message < 0 || message >= MessageCount) {
        throw std::out_of_range("message " + std::to_string(message) + " is outside the bus's table");
    }
    return static_cast<std::size_t>(message);
}

void INotificationCenter::AddEventHandler(MessageType message, const EventHandler& handler) {
    AddEventHandler(static_cast<int>(message), handler);
}

void INotificationCenter::AddEventHandler(int message, const EventHandler& handler) {
    m_eventTable[SlotIndex(message)].push_back(handler);
}

void INotificationCenter::RemoveEventHandler(MessageType message, const EventHandler& handler) {
    RemoveEventHandler(static_cast<int>(message), handler);
}

void INotificationCenter::RemoveEventHandler(int message, const EventHandler& handler) {
    auto& slot = m_eventTable[SlotIndex(message)];
    const auto last = std::find(slot.rbegin(), slot.rend(), handler);
    if (last != slot.rend()) {
        slot.erase(std::next(last).base());
    }
}

void INotificationCenter::PostNotification(MessageType message) {
    PostNotification(static_cast<int>(message), nullptr, nullptr);
}

void INotificationCenter::PostNotification(MessageType message, engine::Object* sender) {
    PostNotification(static_cast<int>(message), sender, nullptr);
}

void INotificationCenter::PostNotification(MessageType message, engine::Object* sender,
                                           RecyclableEventArgs* e) {
    PostNotification(static_cast<int>(message), sender, e);
}

void INotificationCenter::PostNotification(int message) {
    PostNotification(message, nullptr, nullptr);
}

void INotificationCenter::PostNotification(int message, engine::Object* sender) {
    PostNotification(message, sender, nullptr);
}

// A handler that throws leaves the post: the rest are not called and the payload stays
// out of the pool until the next reset.
void INotificationCenter::PostNotification(int message, engine::Object* sender, RecyclableEventArgs* e) {
    const auto& slot = m_eventTable[SlotIndex(message)];
    if (!slot.empty()) {
        if (m_depth == m_snapshots.size()) {
            m_snapshots.emplace_back();
        }
        std::vector<EventHandler>& snapshot = m_snapshots[m_depth];
        snapshot.assign(slot.begin(), slot.end());
        struct DepthScope {
            std::size_t& Depth;
            std::vector<EventHandler>& Snapshot;
            ~DepthScope() {
                Snapshot.clear();
                --Depth;
            }
        } scope{++m_depth, snapshot};
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            const EventHandler handler = snapshot[i];
            if (handler) {
                handler(sender, e);
            }
        }
    }
    if (e) {
        m_eventArgsPool.UnLoadArgs(e);
    }
}

RecyclableEventArgs* INotificationCenter::LoadEventArgs(MessageType type) {
    return m_eventArgsPool.LoadArgs(type);
}

void INotificationCenter::UnLoadEventArgs(RecyclableEventArgs* eventArgs) {
    m_eventArgsPool.UnLoadArgs(eventArgs);
}

void INotificationCenter::Reset() {
    for (auto& slot : m_eventTable) {
        slot.clear();
    }
    m_eventArgsPool.Reset();
}

void INotificationCenter::ForgetReceiver(const void* receiver) {
    if (!receiver) {
        return;
    }
    const auto bound = [receiver](const EventHandler& h) { return h.Receiver() == receiver; };
    for (auto& slot : m_eventTable) {
        std::erase_if(slot, bound);
    }
    for (std::size_t d = 0; d < m_depth; ++d) {
        for (EventHandler& h : m_snapshots[d]) {
            if (bound(h)) {
                h = EventHandler();
            }
        }
    }
}

std::size_t INotificationCenter::HandlerCount(MessageType message) const {
    return m_eventTable[SlotIndex(static_cast<int>(message))].size();
}

INotificationCenter* NotificationCenter::GetInstance() {
    static NotificationCenter instance;
    return &instance;
}
