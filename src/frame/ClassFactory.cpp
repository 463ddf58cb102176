/*
 * Builds a table at compile time with one payload creator for each message value and picks from it
 * by index at run time.
 */
#include "frame/ClassFactory.h"

#include "engine/platform/Log.h"
#include "frame/bus/MessageCatalogue.h"
#include "frame/context/GameContext.h"

#include <array>
#include <utility>

namespace {

using PayloadCreator = std::unique_ptr<RecyclableEventArgs> (*)();

template <MessageType Message>
std::unique_ptr<RecyclableEventArgs> CreatePayload() {
    using Payload = PayloadOf<Message>;
    // A payload class that accepts the message is told which one it carries, so one class can
    // serve several messages.
    if constexpr (std::is_constructible_v<Payload, MessageType>) {
        return std::make_unique<Payload>(Message);
    } else {
        return std::make_unique<Payload>();
    }
}

template <std::size_t... I>
constexpr std::array<PayloadCreator, MessageCount> PayloadCreators(std::index_sequence<I...>) {
    return {&CreatePayload<static_cast<MessageType>(I)>...};
}

constexpr std::array<PayloadCreator, MessageCount> Payloads =
    PayloadCreators(std::make_index_sequence<MessageCount>{});

} // namespace

ClassFactory& ClassFactory::Tables() {
    return GameContext::Current().Factory();
}

std::unique_ptr<RecyclableEventArgs> ClassFactory::CreateRecyclableEventArgs(MessageType message) {
    // A negative value turns into a huge index, so the single comparison below catches both ends
    // of the range.
    const auto index = static_cast<std::size_t>(message);
    if (index >= Payloads.size()) {
        return std::make_unique<EmptyEventArgs>(message);
    }
    return Payloads[index]();
}

void ClassFactory::LogError(const std::string& line) {
    engine::Log::Error(line);
}
