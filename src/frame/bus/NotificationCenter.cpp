#include "frame/bus/NotificationCenter.h"

#include "frame/context/GameContext.h"

#include <algorithm>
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
    auto& slot = m_eventTable[SlotIndex(message)];
    if (const auto bound = handler.BoundMessage(); bound && static_cast<int>(*bound) != message) {
        throw std::logic_error("a handler of " +
                               std::string(MessageTypeNames[static_cast<std::size_t>(*bound)]) +
                               " was added for message " + std::to_string(message));
    }
    slot.push_back(handler);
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

void INotificationCenter::WithdrawEventHandler(int message, const EventHandler& handler) {
    RemoveEventHandler(message, handler);
    for (std::size_t d = 0; d < m_depth; ++d) {
        Snapshot& post = m_snapshots[d];
        if (post.Message != message) {
            continue;
        }
        const auto waiting = std::find(post.Handlers.begin() + static_cast<std::ptrdiff_t>(post.Next),
                                       post.Handlers.end(), handler);
        if (waiting != post.Handlers.end()) {
            *waiting = EventHandler();
        }
    }
}

void INotificationCenter::PostNotification(MessageType message, engine::Object* sender) {
    PostNotification(static_cast<int>(message), sender);
}

void INotificationCenter::PostNotification(int message, engine::Object* sender) {
    const std::size_t index = SlotIndex(message);
    if (MessageCarriesPayload(static_cast<MessageType>(index))) {
        throw std::logic_error(std::string(MessageTypeNames[index]) +
                               " carries a payload: post it with its post function");
    }
    Dispatch(message, sender, nullptr);
}

void INotificationCenter::Dispatch(int message, engine::Object* sender, RecyclableEventArgs* e) {
    const auto& slot = m_eventTable[SlotIndex(message)];
    if (!slot.empty()) {
        if (m_depth == m_snapshots.size()) {
            m_snapshots.emplace_back();
        }
        Snapshot& post = m_snapshots[m_depth];
        post.Message = message;
        post.Next = 0;
        post.Handlers.assign(slot.begin(), slot.end());
        struct DepthScope {
            std::size_t& Depth;
            Snapshot& Post;
            ~DepthScope() {
                Post.Handlers.clear();
                Post.Message = -1;
                --Depth;
            }
        } scope{++m_depth, post};
        while (post.Next < post.Handlers.size()) {
            const EventHandler handler = post.Handlers[post.Next++];
            if (handler) {
                handler(sender, e);
            }
        }
    }
    if (e) {
        m_eventArgsPool.UnLoadArgs(*e);
    }
}

void INotificationCenter::Reset() {
    for (auto& slot : m_eventTable) {
        slot.clear();
    }
    m_eventArgsPool.Reset();
}

std::size_t INotificationCenter::HandlerCount(MessageType message) const {
    return m_eventTable[SlotIndex(static_cast<int>(message))].size();
}

INotificationCenter* NotificationCenter::GetInstance() {
    return &GameContext::Current().Bus();
}
