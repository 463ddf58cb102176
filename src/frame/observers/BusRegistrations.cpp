/*
 * Mirrors an observer's bus registrations in a list, so that its destructor can withdraw those
 * still recorded.
 */
#include "frame/observers/BusRegistrations.h"

#include <algorithm>

BusRegistrations::~BusRegistrations() {
    for (const auto& [message, handler] : m_added) {
        m_bus.WithdrawEventHandler(message, handler);
    }
}

void BusRegistrations::Add(int message, const EventHandler& handler) {
    m_bus.AddEventHandler(message, handler);
    m_added.emplace_back(message, handler);
}

void BusRegistrations::Remove(int message, const EventHandler& handler) {
    m_bus.RemoveEventHandler(message, handler);
    // Searches from the back, so among equal entries the newest goes.
    const auto last = std::find(m_added.rbegin(), m_added.rend(), std::pair{message, handler});
    if (last != m_added.rend()) {
        // A reverse iterator's base lies one element further on, hence the step first.
        m_added.erase(std::next(last).base());
    }
}
