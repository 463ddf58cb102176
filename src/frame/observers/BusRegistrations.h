// Every handler one observer put on the bus, one entry per registration, whatever its
// booking says. The observer bases hold one; when it goes, each of those registrations
// leaves the bus and the posts under way, and nothing another object added is touched.
#pragma once

#include "frame/bus/NotificationCenter.h"

#include <utility>
#include <vector>

class BusRegistrations {
public:
    explicit BusRegistrations(INotificationCenter& bus) : m_bus(bus) {}
    ~BusRegistrations();
    BusRegistrations(const BusRegistrations&) = delete;
    BusRegistrations& operator=(const BusRegistrations&) = delete;

    // Adds to the bus, then records.
    void Add(int message, const EventHandler& handler);
    // Removes one registration from the bus and the record.
    void Remove(int message, const EventHandler& handler);

private:
    INotificationCenter& m_bus;
    std::vector<std::pair<int, EventHandler>> m_added;
};
