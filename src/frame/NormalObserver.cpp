#include "frame/NormalObserver.h"

#include <algorithm>

NormalObserver::NormalObserver() : m_noticeCenter(NotificationCenter::GetInstance()) {}

// Every receiver this observer registered is forgotten, not only the booked entries:
// a booking dropped whole by RemoveEventHandler may still have handlers on the bus.
NormalObserver::~NormalObserver() {
    for (const auto& [message, handlers] : m_handlers) {
        for (const EventHandler& handler : handlers) {
            m_noticeCenter->RemoveEventHandler(message, handler);
        }
    }
    m_handlers.clear();
    for (const void* receiver : m_receivers) {
        m_noticeCenter->ForgetReceiver(receiver);
    }
}

void NormalObserver::AddEventHandler(MessageType message, const EventHandler& handler) {
    AddEventHandler(static_cast<int>(message), handler);
}

void NormalObserver::AddEventHandler(int message, const EventHandler& handler) {
    m_noticeCenter->AddEventHandler(message, handler);
    m_handlers[message].push_back(handler);
    if (std::find(m_receivers.begin(), m_receivers.end(), handler.Receiver()) == m_receivers.end()) {
        m_receivers.push_back(handler.Receiver());
    }
}

void NormalObserver::RemoveEventHandler(MessageType message, const EventHandler& handler) {
    RemoveEventHandler(static_cast<int>(message), handler);
}

void NormalObserver::RemoveEventHandler(int message, const EventHandler& handler) {
    m_noticeCenter->RemoveEventHandler(message, handler);
    m_handlers.erase(message);
}
