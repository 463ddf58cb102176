// A direct event of the screen manager: the handlers (receiver and member, as on the
// bus) that screens add when they are built, called in the order they were added.
// Raising one touches no heap; unlike the bus, a scene switch does not clear it.
#pragma once

#include "frame/bus/EventHandler.h"

#include <cstddef>
#include <optional>
#include <vector>

class UiEvent {
public:
    // An event raised without arguments: its handlers read no payload.
    UiEvent() = default;
    // An event raised with the payload of `message`, which its handlers may read.
    explicit UiEvent(MessageType message) : m_message(message) {}

    // A handler made for another message's payload is a programming error.
    void Add(const EventHandler& handler);
    void Remove(const EventHandler& handler);
    // Calls every handler; one added by a handler is called in the same raise.
    void Raise(engine::Object* sender, RecyclableEventArgs* args) const;
    std::size_t Count() const { return m_handlers.size(); }

private:
    std::optional<MessageType> m_message;
    std::vector<EventHandler> m_handlers;
};
