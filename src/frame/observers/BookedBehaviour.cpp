/*
 * Pairs each bus registration with a booking by message number, which holds the one-handler rule.
 * The MessageType overloads forward to the int ones.
 */
#include "frame/observers/BookedBehaviour.h"

#include <stdexcept>
#include <string>

BookedBehaviour::BookedBehaviour()
    : m_noticeCenter(NotificationCenter::GetInstance()), m_registrations(*m_noticeCenter) {}

void BookedBehaviour::AddEventHandler(MessageType message, const EventHandler& handler) {
    AddEventHandler(static_cast<int>(message), handler);
}

void BookedBehaviour::AddEventHandler(int message, const EventHandler& handler) {
    // Recorded before the booking is tested, so a registration whose booking throws still leaves
    // the bus with this object.
    m_registrations.Add(message, handler);
    if (!m_handlers.try_emplace(message, handler).second) {
        throw std::logic_error(std::string(TypeName()) + " booked message " + std::to_string(message) +
                               " twice");
    }
}

void BookedBehaviour::RemoveEventHandler(MessageType message, const EventHandler& handler) {
    RemoveEventHandler(static_cast<int>(message), handler);
}

void BookedBehaviour::RemoveEventHandler(int message, const EventHandler& handler) {
    m_registrations.Remove(message, handler);
    // Drops the booking by message alone, whichever handler was passed.
    m_handlers.erase(message);
}
