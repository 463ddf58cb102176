// The booking shared by the bus-listening scene components (MonoBehaviorObserver and
// the singleton bases): at most one handler per message, registered on the bus first
// and then booked. When the component is freed every handler it added leaves the bus.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/observers/BusRegistrations.h"

#include <map>

class BookedBehaviour : public engine::Behaviour {
public:
    // A second registration for a booked message is a programming error: it throws
    // after the bus registration has been made.
    void AddEventHandler(MessageType message, const EventHandler& handler);
    void AddEventHandler(int message, const EventHandler& handler);
    void RemoveEventHandler(MessageType message, const EventHandler& handler);
    void RemoveEventHandler(int message, const EventHandler& handler);

protected:
    BookedBehaviour();

    INotificationCenter* m_noticeCenter;
    std::map<int, EventHandler> m_handlers;

private:
    BusRegistrations m_registrations;
};
