/*
 * Calls a list of handlers synchronously, after Add has checked that each one's payload type fits
 * the event.
 */
#include "ui/UiEvent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void UiEvent::Add(const EventHandler& handler) {
    // An event without a message refuses every bound handler, since an empty optional equals no
    // value.
    if (handler.BoundMessage() && handler.BoundMessage() != m_message) {
        throw std::logic_error("a handler of message " +
                               std::string(MessageTypeNames[static_cast<int>(*handler.BoundMessage())]) +
                               " added to a screen event that does not carry its payload");
    }
    m_handlers.push_back(handler);
}

void UiEvent::Remove(const EventHandler& handler) {
    std::erase(m_handlers, handler);
}

void UiEvent::Raise(engine::Object* sender, RecyclableEventArgs* args) const {
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        // A copy, because a handler that adds another may make the vector reallocate while this
        // one runs.
        const EventHandler handler = m_handlers[i];
        handler(sender, args);
    }
}
