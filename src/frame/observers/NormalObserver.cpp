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
    m_handlers.erase(message);
}
