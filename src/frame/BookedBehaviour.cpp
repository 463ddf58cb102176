/*
 * Books handlers at the notification centre and keeps its own record of them, so that the
 * destructor can withdraw those still booked. A message has at most one recorded handler, while a
 * receiver is listed once however many messages it takes. The MessageType overloads cast to int
 * and share the int versions.
 */
#include "frame/BookedBehaviour.h"

#include <algorithm>
#include <stdexcept>
#include <string>

BookedBehaviour::BookedBehaviour() : m_noticeCenter(NotificationCenter::GetInstance()) {}

BookedBehaviour::~BookedBehaviour() {
    for (const auto& [message, handler] : m_handlers) {
        m_noticeCenter->RemoveEventHandler(message, handler);
    }
    for (const void* receiver : m_receivers) {
        m_noticeCenter->ForgetReceiver(receiver);
    }
}

void BookedBehaviour::AddEventHandler(MessageType message, const EventHandler& handler) {
    AddEventHandler(static_cast<int>(message), handler);
}

void BookedBehaviour::AddEventHandler(int message, const EventHandler& handler) {
    m_noticeCenter->AddEventHandler(message, handler);
    if (std::find(m_receivers.begin(), m_receivers.end(), handler.Receiver()) == m_receivers.end()) {
        m_receivers.push_back(handler.Receiver());
    }
    if (!m_handlers.try_emplace(message, handler).second) {
        throw std::logic_error(std::string(TypeName()) + " booked message " + std::to_string(message) +
                               " twice");
    }
}

void BookedBehaviour::RemoveEventHandler(MessageType message, const EventHandler& handler) {
    RemoveEventHandler(static_cast<int>(message), handler);
}

void BookedBehaviour::RemoveEventHandler(int message, const EventHandler& handler) {
    m_noticeCenter->RemoveEventHandler(message, handler);
    // The message alone finds the booking and becomes free to book again. The receiver stays
    // listed, so the destructor still has the centre forget it.
    m_handlers.erase(message);
}
