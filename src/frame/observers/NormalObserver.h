// The base of plain objects that listen on the bus (managers, AIs, state objects,
// sub-screens). It books what it registers and, when destroyed, takes off the bus every
// handler it added itself (and no other), so a destroyed observer is never called again.
#pragma once

#include "frame/observers/BusRegistrations.h"

#include <map>
#include <vector>

class NormalObserver {
public:
    NormalObserver();
    virtual ~NormalObserver() = default;
    NormalObserver(const NormalObserver&) = delete;
    NormalObserver& operator=(const NormalObserver&) = delete;

    // Registers on the bus, then books: a second handler for a message joins the entry.
    void AddEventHandler(MessageType message, const EventHandler& handler);
    void AddEventHandler(int message, const EventHandler& handler);
    // Removes the handler from the bus and empties the message's booking as a whole.
    void RemoveEventHandler(MessageType message, const EventHandler& handler);
    void RemoveEventHandler(int message, const EventHandler& handler);

protected:
    INotificationCenter* m_noticeCenter;
    std::map<int, std::vector<EventHandler>> m_handlers;

private:
    BusRegistrations m_registrations;
};
