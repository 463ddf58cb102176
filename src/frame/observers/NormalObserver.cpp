#include "frame/observers/NormalObserver.h"

NormalObserver::NormalObserver()
    : m_noticeCenter(NotificationCenter::GetInstance()), m_registrations(*m_noticeCenter) {}

void NormalObserver::AddEventHandler(MessageType message, const EventHandler& handler) {
    AddEventHandler(static_cast<int>(message), handler);
}

void NormalObserver::AddEventHandler(int message, const EventHandler& handler) {
    m_registrations.Add(message, handler);
    m_handlers[message].push_back(handler);
}

void NormalObserver::RemoveEventHandler(MessageType message, const EventHandler& handler) {
    RemoveEventHandler(static_cast<int>(message), handler);
}

void NormalObserver::RemoveEventHandler(int message, const EventHandler& handler) {
    m_registrations.Remove(message, handler);
    // The entry stays, empty: a pooled AI books the same message again at its next spawn,
    // and that must not allocate in a frame.
    if (const auto booked = m_handlers.find(message); booked != m_handlers.end()) {
        booked->second.clear();
    }
}
